<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddressEntry</name>
    <message>
        <source>Incomplete Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the new name and corresponding e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserLauncher</name>
    <message>
        <source>URL Not Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL begins with &quot;-&quot;, so the browser would take it for one of its own options. It has not been opened. Please edit the URL so that it begins with its scheme, such as &quot;http://&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file! Make sure the file you&apos;ve selected is your browser&apos;s EXE file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Linkfold keeps pages of favourite web sites, a password book and an
e-mail address book in the files of one data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the data in $XDG_DATA_HOME/linkfold (by default ~/.local/share/linkfold), created readable by you alone when missing. The menu entry starts Linkfold this way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing folder that holds the data files. Without it and without --data-home, the data lives in the current directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options] [folder]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;linkfold --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one data folder can be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either a data folder or --data-home, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the data folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpiryDateEntry</name>
    <message>
        <source>Invalid Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have inserted an invalid date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert 2 numbers for the year, e.g. &quot;97&quot; represents year 1997 and &quot;02&quot; represents the year 2002.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Linkfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Favourite Web Sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; BACK&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; NEXT &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAUNCH!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personal Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change &amp;Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &amp;Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By E-Mail Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My &amp;Passwords...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My E-&amp;Mail Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Linkfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Linkfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit Linkfold?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to copy the password to the clipboard, do it through the Passwords window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to send e-mail to this person, do it through the E-Mail Addresses window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has been updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 that could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 beyond the %2 that a page holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2 beyond the %3 pages that Linkfold holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with characters that the data files cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of a kind that Linkfold does not open (such as javascript:, data:, place: or file:)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 with %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Not imported:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark files (*.html *.htm);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no bookmarks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Linkfold&apos;s own data files. Please choose another name for the bookmark file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 with %2 to &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch URL On Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a URL you would like to open on the Internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkfold holds at most %1 pages. Delete a page before you add a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need at least one page to work with!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this page? If you do so, all the URLs on this page will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear this page? If you do so, all the URLs on this page will lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a URL to which you would like to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a URL you would like to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this URL?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a URL to which you would like to attach a comment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Add New E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the new name and e-mail address. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Edit E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>About Linkfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your favourite web sites, their passwords and your e-mail addresses, kept together.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Sort Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By Login Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By Expiry Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Sort Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By Mailing Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>Add New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the new page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form17</name>
    <message>
        <source>Rename Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the new name of the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Page Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Select A Page To View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form19</name>
    <message>
        <source>Locate Your Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate Browser File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please locate the browser file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please locate the browser&apos;s file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Default Browser Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have just selected &quot;%1&quot; as your new default browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of this file holds characters that cannot be stored: %1. Please choose a browser file whose path has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of this file is too long to be stored: it may have at most %1 characters. Please choose a browser file with a shorter path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Add URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Of New URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Wide Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telnet Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gopher Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAIS Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usenet Newsgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the URL you would like to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs. Please add this URL to another page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form20</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No URL holds this text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 URL found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 URLs found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Edit URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description Of URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The URL box cannot be left empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Login Name To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Password to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Password To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected password has been copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password has been copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the password you would like to copy to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the login name you would like to copy to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login name has been copied to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the password you would like to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the password you would like to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this password?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Add New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the new password and the relevant login name (if any).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the login name and password you would like to add.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Edit Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in BOTH the password name and the description you would like to be associated with it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailing Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the e-mail address you would like to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the e-mail address you would like to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this E-Mail address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select who you would like to send e-mail to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Linkfold Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linkfold Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written or read.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Many Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 %3, more than Linkfold can show. The first %4 were loaded; %5 were not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Its last %1 bytes, too short for a whole record, were not loaded either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends in %2 bytes that are too short for a whole record; they were not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Before the file is next written, a copy of it is kept as &quot;%1.bak&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes could not be saved. Close anyway and lose them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>Page %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an unfinished page deletion.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>linkfold: &quot;%1&quot; could not be saved: %2
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, these characters cannot be stored in Linkfold&apos;s files: %1. Please use other characters in their place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UrlEntry</name>
    <message>
        <source>Asterisks Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, asterisks are not allowed in the URL description box.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
