# SPDX-License-Identifier: MIT
# Every release, newest first: version, date, a summary and one item per change. The metainfo's
# releases and the Debian changelog are made from this list, and the newest entry must be the
# project's version, so that a new version is not built without its notes.
linkfold_release(1.0 2026-12-22
  "The first release."
  "Pages of favourite web sites, each entry with a description, its URL, an associated password and e-mail name and a comment, opened in the web browser you locate once"
  "A password book with expiry dates and copies to the clipboard, and an e-mail address book that sends mail through the browser"
  "Bookmarks imported from and exported to a desktop browser's bookmark file, and Find across every page"
  "Saves that never leave half a file, a page deletion that is finished at the next start after a crash, and a save of everything when the session ends")
