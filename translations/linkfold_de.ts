<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddressEntry</name>
    <message>
        <source>Incomplete Entry</source>
        <translation>Unvollständige Eingabe</translation>
    </message>
    <message>
        <source>Please fill in the new name and corresponding e-mail address.</source>
        <translation>Bitte geben Sie den neuen Namen und die zugehörige E-Mail-Adresse ein.</translation>
    </message>
</context>
<context>
    <name>BookWindow</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>BookmarkEntries</name>
    <message>
        <source>Folder %1 (%2 %3): left out, %4.</source>
        <translation>Ordner %1 (%2 %3): ausgelassen, %4.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URLs</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>no page of the %1 was free</source>
        <translation>keine der %1 Seiten war frei</translation>
    </message>
    <message>
        <source>Line %1: a %2 whose markup is damaged could not be read.</source>
        <translation>Zeile %1: %2 mit beschädigtem Markup konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>ein Lesezeichen</translation>
    </message>
    <message>
        <source>Folder %1 is named %2: the data files cannot hold some of its characters.</source>
        <translation>Ordner %1 heißt jetzt %2: Einige seiner Zeichen können in den Datendateien nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>In %1: %2 (%3)</source>
        <translation>In %1: %2 (%3)</translation>
    </message>
    <message>
        <source>left out, already in Linkfold</source>
        <translation>ausgelassen, schon in Linkfold</translation>
    </message>
    <message>
        <source>title cut to %1 characters</source>
        <translation>Titel auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>comment cut to %1 characters</source>
        <translation>Kommentar auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>left out, a kind of URL that Linkfold does not open</source>
        <translation>ausgelassen, eine Art von URL, die Linkfold nicht öffnet</translation>
    </message>
    <message>
        <source>left out, longer than %1 characters</source>
        <translation>ausgelassen, länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>left out, characters that the data files cannot hold</source>
        <translation>ausgelassen, Zeichen, die in den Datendateien nicht gespeichert werden können</translation>
    </message>
</context>
<context>
    <name>BrowserLauncher</name>
    <message>
        <source>URL Not Opened</source>
        <translation>URL nicht geöffnet</translation>
    </message>
    <message>
        <source>This URL begins with &quot;-&quot;, so the browser would take it for one of its own options. It has not been opened. Please edit the URL so that it begins with its scheme, such as &quot;http://&quot;.</source>
        <translation>Diese URL beginnt mit „-“, daher würde der Browser sie für eine seiner eigenen Optionen halten. Sie wurde nicht geöffnet. Bitte ändern Sie die URL so, dass sie mit ihrem Schema beginnt, etwa „http://“.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error loading file! Make sure the file you&apos;ve selected is your browser&apos;s EXE file.</source>
        <translation>Fehler beim Laden der Datei! Vergewissern Sie sich, dass die gewählte Datei die Programmdatei Ihres Browsers ist.</translation>
    </message>
    <message>
        <source>The file that could not be started: %1</source>
        <translation>Die Datei, die nicht gestartet werden konnte: %1</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>keine gewählt</translation>
    </message>
</context>
<context>
    <name>BrowserProfiles</name>
    <message>
        <source>%1 (Flatpak)</source>
        <translation>%1 (Flatpak)</translation>
    </message>
    <message>
        <source>%1 (Snap)</source>
        <translation>%1 (Snap)</translation>
    </message>
    <message>
        <source>The file is not a bookmark file of a browser.</source>
        <translation>Die Datei ist keine Lesezeichendatei eines Browsers.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Linkfold keeps pages of favourite web sites, a password book and an
e-mail address book in the files of one data folder.</source>
        <translation>Linkfold verwaltet Seiten mit Lieblings-Websites, ein Passwortbuch und ein
E-Mail-Adressbuch in den Dateien eines Datenordners.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the data in $XDG_DATA_HOME/linkfold (by default ~/.local/share/linkfold), created readable by you alone when missing. The menu entry starts Linkfold this way.</source>
        <translation>Die Daten in $XDG_DATA_HOME/linkfold ablegen (standardmäßig ~/.local/share/linkfold); fehlt der Ordner, wird er nur für Sie lesbar angelegt. Der Menüeintrag startet Linkfold auf diese Weise.</translation>
    </message>
    <message>
        <source>The existing folder that holds the data files. Without it and without --data-home, the data lives in the current directory.</source>
        <translation>Der vorhandene Ordner mit den Datendateien. Ohne ihn und ohne --data-home liegen die Daten im aktuellen Verzeichnis.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [folder]</source>
        <translation>Aufruf: %1 [Optionen] [Ordner]</translation>
    </message>
    <message>
        <source>Try &apos;linkfold --help&apos; for more information.
</source>
        <translation>Weitere Informationen mit »linkfold --help«.
</translation>
    </message>
    <message>
        <source>only one data folder can be given.</source>
        <translation>es kann nur ein Datenordner angegeben werden.</translation>
    </message>
    <message>
        <source>give either a data folder or --data-home, not both.</source>
        <translation>geben Sie entweder einen Datenordner oder --data-home an, nicht beides.</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; does not exist.</source>
        <translation>der Datenordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>keine grafische Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>cannot create the data folder &quot;%1&quot;.</source>
        <translation>der Datenordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>[folder]</source>
        <translation>[Ordner]</translation>
    </message>
    <message>
        <source>Let a crash write a core dump, for debugging. Without it Linkfold turns core dumps off, since they would hold the passwords.</source>
        <translation>Bei einem Absturz einen Speicherabzug schreiben lassen, zur Fehlersuche. Ohne diese Option schaltet Linkfold Speicherabzüge ab, da sie die Passwörter enthielten.</translation>
    </message>
</context>
<context>
    <name>ExpiryDateEntry</name>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>You have inserted an invalid date.</source>
        <translation>Sie haben ein ungültiges Datum eingegeben.</translation>
    </message>
    <message>
        <source>Invalid Year</source>
        <translation>Ungültiges Jahr</translation>
    </message>
    <message>
        <source>Please insert 2 numbers for the year, e.g. &quot;97&quot; represents year 1997 and &quot;02&quot; represents the year 2002.</source>
        <translation>Bitte geben Sie das Jahr mit 2 Ziffern ein, z. B. steht „97“ für das Jahr 1997 und „02“ für das Jahr 2002.</translation>
    </message>
</context>
<context>
    <name>FirefoxBookmarks</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Linkfold</source>
        <translation>Linkfold</translation>
    </message>
    <message>
        <source>My Favourite Web Sites</source>
        <translation>Meine Lieblings-Websites</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation>Zugehöriges Passwort</translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation>Zugehörige E-Mail</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;&lt; BACK&lt;&lt;</source>
        <translation>&lt;&lt; ZURÜCK &lt;&lt;</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&gt;&gt; NEXT &gt;&gt;</source>
        <translation>&gt;&gt; WEITER &gt;&gt;</translation>
    </message>
    <message>
        <source>LAUNCH!</source>
        <translation>STARTEN!</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Edit URL</source>
        <translation>URL bearbeiten</translation>
    </message>
    <message>
        <source>Delete URL</source>
        <translation>URL löschen</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;URLs</source>
        <translation>&amp;URLs</translation>
    </message>
    <message>
        <source>Sort URLs</source>
        <translation>URLs sortieren</translation>
    </message>
    <message>
        <source>&amp;Personal Records</source>
        <translation>&amp;Persönliche Daten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Add New Page</source>
        <translation>&amp;Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Delete Page</source>
        <translation>Seite &amp;löschen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Rename Page</source>
        <translation>Seite &amp;umbenennen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Clear Page</source>
        <translation>Seite l&amp;eeren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Change &amp;Browser</source>
        <translation>B&amp;rowser ändern</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Update Database</source>
        <translation>&amp;Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <translation>Lesezeichen &amp;importieren…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <translation>Lesezeichen e&amp;xportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Starten!</translation>
    </message>
    <message>
        <source>&amp;Add URL</source>
        <translation>URL &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit URL</source>
        <translation>URL &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete URL</source>
        <translation>URL &amp;löschen</translation>
    </message>
    <message>
        <source>Insert &amp;Comment</source>
        <translation>&amp;Kommentar einfügen</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Su&amp;chen…</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>By Description</source>
        <translation>Nach Beschreibung</translation>
    </message>
    <message>
        <source>By Passwords</source>
        <translation>Nach Passwort</translation>
    </message>
    <message>
        <source>By E-Mail Addresses</source>
        <translation>Nach E-Mail-Adresse</translation>
    </message>
    <message>
        <source>My &amp;Passwords...</source>
        <translation>Meine &amp;Passwörter...</translation>
    </message>
    <message>
        <source>My E-&amp;Mail Addresses</source>
        <translation>Meine E-&amp;Mail-Adressen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Linkfold</source>
        <translation>Ü&amp;ber Linkfold</translation>
    </message>
    <message>
        <source>Exit Linkfold</source>
        <translation>Linkfold beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Linkfold?</source>
        <translation>Möchten Sie Linkfold wirklich beenden?</translation>
    </message>
    <message>
        <source>If you want to copy the password to the clipboard, do it through the Passwords window.</source>
        <translation>Wenn Sie das Passwort in die Zwischenablage kopieren möchten, tun Sie das im Fenster „Passwörter“.</translation>
    </message>
    <message>
        <source>If you want to send e-mail to this person, do it through the E-Mail Addresses window.</source>
        <translation>Wenn Sie dieser Person eine E-Mail senden möchten, tun Sie das im Fenster „E-Mail-Adressen“.</translation>
    </message>
    <message>
        <source>page names</source>
        <translation>Seitennamen</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URLs</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>The database has been updated.</source>
        <translation>Die Datenbank wurde aktualisiert.</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Lesezeichen importieren</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>Lesezeichen exportieren</translation>
    </message>
    <message>
        <source>Bookmark files (*.html *.htm);;All files (*)</source>
        <translation>Lesezeichendateien (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Linkfold&apos;s own data files. Please choose another name for the bookmark file.</source>
        <translation>„%1“ ist eine von Linkfolds eigenen Datendateien. Bitte wählen Sie einen anderen Namen für die Lesezeichendatei.</translation>
    </message>
    <message>
        <source>Launch URL On Internet</source>
        <translation>URL im Internet öffnen</translation>
    </message>
    <message>
        <source>Launch!</source>
        <translation>Starten!</translation>
    </message>
    <message>
        <source>Please select a URL you would like to open on the Internet.</source>
        <translation>Bitte wählen Sie die URL aus, die Sie im Internet öffnen möchten.</translation>
    </message>
    <message>
        <source>Add New Page</source>
        <translation>Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Linkfold holds at most %1 pages. Delete a page before you add a new one.</source>
        <translation>Linkfold fasst höchstens %1 Seiten. Löschen Sie eine Seite, bevor Sie eine neue hinzufügen.</translation>
    </message>
    <message>
        <source>Cannot Delete Page</source>
        <translation>Seite kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>You need at least one page to work with!</source>
        <translation>Sie brauchen mindestens eine Seite zum Arbeiten!</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this page? If you do so, all the URLs on this page will be lost.</source>
        <translation>Möchten Sie diese Seite wirklich löschen? Dann gehen alle URLs auf dieser Seite verloren.</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Seite leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this page? If you do so, all the URLs on this page will lost.</source>
        <translation>Möchten Sie diese Seite wirklich leeren? Dann gehen alle URLs auf dieser Seite verloren.</translation>
    </message>
    <message>
        <source>Please select a URL to which you would like to edit.</source>
        <translation>Bitte wählen Sie die URL aus, die Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select a URL you would like to delete.</source>
        <translation>Bitte wählen Sie die URL aus, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this URL?</source>
        <translation>Möchten Sie diese URL wirklich löschen?</translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation>Kommentar einfügen</translation>
    </message>
    <message>
        <source>Please select a URL to which you would like to attach a comment.</source>
        <translation>Bitte wählen Sie die URL aus, an die Sie einen Kommentar anfügen möchten.</translation>
    </message>
    <message>
        <source>Chec&amp;k Links…</source>
        <translation>Links &amp;prüfen…</translation>
    </message>
    <message>
        <source>Link Check Results</source>
        <translation>Ergebnisse der Linkprüfung</translation>
    </message>
    <message>
        <source>This URL is no longer on its page.</source>
        <translation>Diese URL steht nicht mehr auf ihrer Seite.</translation>
    </message>
    <message>
        <source>The new URL is longer than the %1 characters an entry holds:
%2</source>
        <translation>Die neue URL ist länger als die %1 Zeichen, die ein Eintrag fasst:
%2</translation>
    </message>
    <message>
        <source>Show &amp;Passwords</source>
        <translation>&amp;Passwörter zeigen</translation>
    </message>
    <message>
        <source>Import from &amp;Browser</source>
        <translation>Aus Brow&amp;ser importieren</translation>
    </message>
    <message>
        <source>No browser profiles found</source>
        <translation>Keine Browserprofile gefunden</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <translation>Aus Browser importieren</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; of %2 holds no bookmarks.</source>
        <translation>Das Profil „%1“ von %2 enthält keine Lesezeichen.</translation>
    </message>
    <message>
        <source>Linkfold is already running on the data folder &quot;%1&quot; (process %2 on %3). Only one Linkfold at a time can work on a folder: use the one that is running.</source>
        <translation>Linkfold läuft bereits mit dem Datenordner „%1“ (Prozess %2 auf %3). Nur ein Linkfold zur Zeit kann mit einem Ordner arbeiten: Benutzen Sie das laufende.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>an unknown host</source>
        <translation>einem unbekannten Rechner</translation>
    </message>
    <message>
        <source>Linkfold Is Already Running</source>
        <translation>Linkfold läuft bereits</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Add New Page %1</source>
        <translation>Neue Seite %1 hinzufügen</translation>
    </message>
    <message>
        <source>Rename Page %1</source>
        <translation>Seite %1 umbenennen</translation>
    </message>
    <message>
        <source>Delete Page %1</source>
        <translation>Seite %1 löschen</translation>
    </message>
    <message>
        <source>Clear Page %1</source>
        <translation>Seite %1 leeren</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Nach Beschreibung sortieren</translation>
    </message>
    <message>
        <source>Sort by Passwords</source>
        <translation>Nach Passwort sortieren</translation>
    </message>
    <message>
        <source>Sort by E-Mail Addresses</source>
        <translation>Nach E-Mail-Adresse sortieren</translation>
    </message>
    <message>
        <source>Add URL %1</source>
        <translation>URL %1 hinzufügen</translation>
    </message>
    <message>
        <source>Edit URL %1</source>
        <translation>URL %1 bearbeiten</translation>
    </message>
    <message>
        <source>Delete URL %1</source>
        <translation>URL %1 löschen</translation>
    </message>
    <message>
        <source>Replace URL %1</source>
        <translation>URL %1 ersetzen</translation>
    </message>
    <message>
        <source>Comment %1</source>
        <translation>Kommentar zu %1</translation>
    </message>
    <message>
        <source>%1 already in Linkfold</source>
        <translation>%1 bereits in Linkfold</translation>
    </message>
    <message>
        <source>&amp;Move URL to Page…</source>
        <translation>URL auf Seite &amp;verschieben…</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Cop&amp;y URL to Page…</source>
        <translation>URL auf Seite kop&amp;ieren…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Move URL to Page</source>
        <translation>URL auf Seite verschieben</translation>
    </message>
    <message>
        <source>Copy URL to Page</source>
        <translation>URL auf Seite kopieren</translation>
    </message>
    <message>
        <source>Please select a URL you would like to move.</source>
        <translation>Bitte wählen Sie die URL aus, die Sie verschieben möchten.</translation>
    </message>
    <message>
        <source>Please select a URL you would like to copy.</source>
        <translation>Bitte wählen Sie die URL aus, die Sie kopieren möchten.</translation>
    </message>
    <message>
        <source>Move URL %1</source>
        <translation>URL %1 verschieben</translation>
    </message>
    <message>
        <source>Copy URL %1</source>
        <translation>URL %1 kopieren</translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs, and %2 holds as many. Please choose another page.</source>
        <translation>Eine Seite kann leider höchstens %1 URLs aufnehmen, und %2 ist voll. Bitte wählen Sie eine andere Seite.</translation>
    </message>
    <message>
        <source>C&amp;opy URL</source>
        <translation>URL k&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Move to Page…</source>
        <translation>&amp;Verschieben auf Seite…</translation>
    </message>
    <message>
        <source>Cop&amp;y to Page…</source>
        <translation>Kop&amp;ieren auf Seite…</translation>
    </message>
    <message>
        <source>Open Folder Here Too</source>
        <translation>Ordner auch hier öffnen</translation>
    </message>
    <message>
        <source>This folder is open in Linkfold on %1 (since %2). Open it here too? Changes made at the same time on both are merged as above.</source>
        <translation>Dieser Ordner ist in Linkfold auf %1 geöffnet (seit %2). Auch hier öffnen? Gleichzeitige Änderungen auf beiden werden wie oben zusammengeführt.</translation>
    </message>
    <message>
        <source>the password book</source>
        <translation>das Passwortbuch</translation>
    </message>
    <message>
        <source>the e-mail address book</source>
        <translation>das E-Mail-Adressbuch</translation>
    </message>
    <message>
        <source>the page names (the pages only it names are added)</source>
        <translation>die Seitennamen (die Seiten, die nur sie nennt, kommen hinzu)</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>%1 that could not be written</source>
        <translation>%1 (Schreiben nicht möglich)</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1 with %2 that were not chosen</source>
        <translation>%1 mit %2, nicht ausgewählt</translation>
    </message>
    <message>
        <source>%1 with %2 beyond the %3 pages that Linkfold holds</source>
        <translation>%1 mit %2 über die %3 Seiten hinaus, die Linkfold fasst</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1, länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 with characters that the data files cannot hold</source>
        <translation>%1 mit Zeichen, die in den Datendateien nicht gespeichert werden können</translation>
    </message>
    <message>
        <source>%1 of a kind that Linkfold does not open (such as javascript:, data:, place: or file:)</source>
        <translation>%1 einer Art, die Linkfold nicht öffnet (etwa javascript:, data:, place: oder file:)</translation>
    </message>
    <message>
        <source>%1 whose markup is damaged</source>
        <translation>%1 mit beschädigtem Markup</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>%1 cut to %2 characters</source>
        <translation>%1 auf %2 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>%1 without the characters that the data files cannot hold</source>
        <translation>%1 ohne die Zeichen, die in den Datendateien nicht gespeichert werden können</translation>
    </message>
    <message>
        <source>folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>folder names</source>
        <translation>Ordnernamen</translation>
    </message>
    <message>
        <source>Imported %1 with %2.</source>
        <translation>%1 mit %2 importiert.</translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation>Nicht importiert:</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no bookmarks.</source>
        <translation>Die Datei „%1“ enthält keine Lesezeichen.</translation>
    </message>
    <message>
        <source>Exported %1 with %2 to &quot;%3&quot;.</source>
        <translation>%1 mit %2 nach „%3“ exportiert.</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>page “%1”</source>
        <translation>die Seite „%1“</translation>
    </message>
    <message>
        <source>the address book</source>
        <translation>das Adressbuch</translation>
    </message>
    <message>
        <source>Linkfold did not end normally. Restore the changes made to %1 since it was last saved?</source>
        <translation>Linkfold wurde nicht normal beendet. Sollen die Änderungen für %1 seit dem letzten Speichern wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>%1: Linkfold does not open URLs of this kind.</source>
        <translation>%1: Linkfold öffnet URLs dieser Art nicht.</translation>
    </message>
    <message>
        <source>%1…: the URL is longer than %2 characters.</source>
        <translation>%1…: Die URL ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>%1: these characters cannot be stored: %2.</source>
        <translation>%1: Diese Zeichen können nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>These links were not added:
%1</source>
        <translation>Diese Links wurden nicht hinzugefügt:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of these links are already in Linkfold. Add them anyway?</source>
        <translation>
            <numerusform>%n dieser Links ist schon in Linkfold. Trotzdem hinzufügen?</numerusform>
            <numerusform>%n dieser Links sind schon in Linkfold. Trotzdem hinzufügen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorry, a page can hold at most %1 URLs: %n of the links were not added.</source>
        <translation>
            <numerusform>Eine Seite kann höchstens %1 URLs enthalten: %n Link wurde nicht hinzugefügt.</numerusform>
            <numerusform>Eine Seite kann höchstens %1 URLs enthalten: %n Links wurden nicht hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>One of these links is already in Linkfold. Add it anyway?</source>
        <translation>Einer dieser Links ist schon in Linkfold. Trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs: one of the links was not added.</source>
        <translation>Eine Seite kann höchstens %1 URLs enthalten: Ein Link wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>Add 1 URL</source>
        <translation>1 URL hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Add %n URLs</source>
        <translation>
            <numerusform>%n URL hinzufügen</numerusform>
            <numerusform>%n URLs hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Find &amp;Duplicates…</source>
        <translation>&amp;Doppelte URLs suchen…</translation>
    </message>
    <message>
        <source>Delete a Duplicate URL</source>
        <translation>Eine doppelte URL löschen</translation>
    </message>
    <message>
        <source>Delete %1 Duplicate URLs</source>
        <translation>%1 doppelte URLs löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 URLs?</source>
        <translation>Möchten Sie diese %1 URLs wirklich löschen?</translation>
    </message>
    <message>
        <source>Among them are all the entries of one URL: no page will hold it any more.</source>
        <translation>Darunter sind alle Einträge einer URL: Keine Seite wird sie dann noch enthalten.</translation>
    </message>
    <message>
        <source>Among them are all the entries of %1 URLs: no page will hold those any more.</source>
        <translation>Darunter sind alle Einträge von %1 URLs: Keine Seite wird sie dann noch enthalten.</translation>
    </message>
    <message>
        <source>Delete URLs</source>
        <translation>URLs löschen</translation>
    </message>
    <message>
        <source>Move URL &amp;Up</source>
        <translation>URL nach &amp;oben</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Up</source>
        <translation>Ctrl+Shift+Up</translation>
    </message>
    <message>
        <source>Move URL Dow&amp;n</source>
        <translation>URL nach &amp;unten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Down</source>
        <translation>Ctrl+Shift+Down</translation>
    </message>
    <message>
        <source>Move URL Up</source>
        <translation>URL nach oben</translation>
    </message>
    <message>
        <source>Move URL Down</source>
        <translation>URL nach unten</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Add New E-Mail Address</source>
        <translation>Neue E-Mail-Adresse hinzufügen</translation>
    </message>
    <message>
        <source>Please enter the new name and e-mail address. </source>
        <translation>Bitte geben Sie den neuen Namen und die E-Mail-Adresse ein. </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Edit E-Mail Address</source>
        <translation>E-Mail-Adresse bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>About Linkfold</source>
        <translation>Über Linkfold</translation>
    </message>
    <message>
        <source>Linkfold</source>
        <translation>Linkfold</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Your favourite web sites, their passwords and your e-mail addresses, kept together.</source>
        <translation>Ihre Lieblings-Websites, ihre Passwörter und Ihre E-Mail-Adressen, an einem Ort.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Sort Passwords</source>
        <translation>Passwörter sortieren</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Sort By Login Name</source>
        <translation>Nach Anmeldename sortieren</translation>
    </message>
    <message>
        <source>Sort By Password</source>
        <translation>Nach Passwort sortieren</translation>
    </message>
    <message>
        <source>Sort By Expiry Date</source>
        <translation>Nach Ablaufdatum sortieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Sort Addresses</source>
        <translation>Adressen sortieren</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort By Mailing Date</source>
        <translation>Nach Versanddatum sortieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>Add New Page</source>
        <translation>Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Please enter the name of the new page:</source>
        <translation>Bitte geben Sie den Namen der neuen Seite ein:</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Seitenname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Seite umbenennen</translation>
    </message>
    <message>
        <source>Please enter the new name of the page.</source>
        <translation>Bitte geben Sie den neuen Namen der Seite ein.</translation>
    </message>
    <message>
        <source>New Page Name</source>
        <translation>Neuer Seitenname</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Select A Page To View</source>
        <translation>Seite zum Anzeigen wählen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>%1 (this page)</source>
        <translation>%1 (diese Seite)</translation>
    </message>
</context>
<context>
    <name>Form19</name>
    <message>
        <source>Locate Your Web Browser</source>
        <translation>Webbrowser suchen</translation>
    </message>
    <message>
        <source>Browser Path</source>
        <translation>Browserpfad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Locate Browser File</source>
        <translation>Browserdatei suchen</translation>
    </message>
    <message>
        <source>Please locate the browser file.</source>
        <translation>Bitte wählen Sie die Datei des Browsers aus.</translation>
    </message>
    <message>
        <source>Please locate the browser&apos;s file.</source>
        <translation>Bitte wählen Sie die Programmdatei des Browsers aus.</translation>
    </message>
    <message>
        <source>New Default Browser Selected</source>
        <translation>Neuer Standardbrowser gewählt</translation>
    </message>
    <message>
        <source>You have just selected &quot;%1&quot; as your new default browser.</source>
        <translation>Sie haben soeben „%1“ als Ihren neuen Standardbrowser gewählt.</translation>
    </message>
    <message>
        <source>The path of this file holds characters that cannot be stored: %1. Please choose a browser file whose path has none.</source>
        <translation>Der Pfad dieser Datei enthält Zeichen, die nicht gespeichert werden können: %1. Bitte wählen Sie eine Browserdatei, deren Pfad keine solchen enthält.</translation>
    </message>
    <message>
        <source>The path of this file is too long to be stored: it may have at most %1 characters. Please choose a browser file with a shorter path.</source>
        <translation>Der Pfad dieser Datei ist zu lang, um gespeichert zu werden: Er darf höchstens %1 Zeichen haben. Bitte wählen Sie eine Browserdatei mit einem kürzeren Pfad.</translation>
    </message>
    <message>
        <source>Use the Desktop&apos;s Default</source>
        <translation>Standard des Desktops verwenden</translation>
    </message>
    <message>
        <source>Links and e-mail addresses will now open in the desktop&apos;s default browser.</source>
        <translation>Links und E-Mail-Adressen öffnen sich jetzt im Standardbrowser des Desktops.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Description Of New URL</source>
        <translation>Beschreibung der neuen URL</translation>
    </message>
    <message>
        <source>Full URL</source>
        <translation>Vollständige URL</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Telnet Session</source>
        <translation>Telnet-Sitzung</translation>
    </message>
    <message>
        <source>Gopher Site</source>
        <translation>Gopher-Server</translation>
    </message>
    <message>
        <source>FTP Site</source>
        <translation>FTP-Server</translation>
    </message>
    <message>
        <source>WAIS Database</source>
        <translation>WAIS-Datenbank</translation>
    </message>
    <message>
        <source>Usenet Newsgroup</source>
        <translation>Usenet-Newsgroup</translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation>Zugehöriges Passwort</translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation>Zugehörige E-Mail</translation>
    </message>
    <message>
        <source>Add Now</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incomplete Entry</source>
        <translation>Unvollständige Eingabe</translation>
    </message>
    <message>
        <source>Please fill in the URL you would like to add.</source>
        <translation>Bitte geben Sie die URL ein, die Sie hinzufügen möchten.</translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs. Please add this URL to another page.</source>
        <translation>Eine Seite kann leider höchstens %1 URLs fassen. Bitte fügen Sie diese URL einer anderen Seite hinzu.</translation>
    </message>
    <message>
        <source>World Wide Web (http://)</source>
        <translation>World Wide Web (http://)</translation>
    </message>
    <message>
        <source>Secure Web (https://)</source>
        <translation>Sicheres Web (https://)</translation>
    </message>
</context>
<context>
    <name>Form20</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find &amp;what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Such&amp;en</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>Sei&amp;te</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>&amp;Go To URL</source>
        <translation>&amp;Zur URL</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No URL holds this text.</source>
        <translation>Keine URL enthält diesen Text.</translation>
    </message>
    <message>
        <source>1 URL found.</source>
        <translation>1 URL gefunden.</translation>
    </message>
    <message>
        <source>%1 URLs found.</source>
        <translation>%1 URLs gefunden.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>Form21</name>
    <message>
        <source>Choose Folders to Import</source>
        <translation>Zu importierende Ordner wählen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URLs</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folders of this file need %1 pages, but only %2 of Linkfold&apos;s %3 pages are free. Choose the folders to import:</source>
        <translation>Die Ordner dieser Datei brauchen %1 Seiten, aber nur %2 der %3 Seiten von Linkfold sind frei. Wählen Sie die Ordner, die importiert werden sollen:</translation>
    </message>
    <message>
        <source>%1 of %2 free pages chosen.</source>
        <translation>%1 von %2 freien Seiten ausgewählt.</translation>
    </message>
    <message>
        <source>%1 pages chosen, but only %2 are free.</source>
        <translation>%1 Seiten ausgewählt, aber nur %2 sind frei.</translation>
    </message>
</context>
<context>
    <name>Form22</name>
    <message>
        <source>Check Links</source>
        <translation>Links prüfen</translation>
    </message>
    <message>
        <source>Check the entries of</source>
        <translation>Die Einträge prüfen von</translation>
    </message>
    <message>
        <source>&amp;This page</source>
        <translation>&amp;Diese Seite</translation>
    </message>
    <message>
        <source>&amp;All pages</source>
        <translation>&amp;Alle Seiten</translation>
    </message>
    <message>
        <source>&amp;Only those never checked or that failed last time</source>
        <translation>&amp;Nur nie geprüfte oder beim letzten Mal fehlgeschlagene</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Checked 0 of 0</source>
        <translation>0 von 0 geprüft</translation>
    </message>
    <message>
        <source>Broken so far: 0</source>
        <translation>Bisher defekt: 0</translation>
    </message>
    <message>
        <source>Elapsed: 0:00</source>
        <translation>Vergangen: 0:00</translation>
    </message>
    <message>
        <source>Linkfold asks each entry&apos;s site for its page&apos;s headers; nothing else is sent.</source>
        <translation>Linkfold fragt die Website jedes Eintrags nach den Kopfzeilen ihrer Seite; sonst wird nichts gesendet.</translation>
    </message>
    <message>
        <source>&amp;Last Results</source>
        <translation>&amp;Letzte Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>%1 von %2 geprüft</translation>
    </message>
    <message>
        <source>Broken so far: %1</source>
        <translation>Bisher defekt: %1</translation>
    </message>
    <message>
        <source>Elapsed: %1:%2</source>
        <translation>Vergangen: %1:%2</translation>
    </message>
</context>
<context>
    <name>Form23</name>
    <message>
        <source>Link Check Results</source>
        <translation>Ergebnisse der Linkprüfung</translation>
    </message>
    <message>
        <source>&amp;Problems only</source>
        <translation>Nur &amp;Probleme</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Replace URL</source>
        <translation>URL &amp;ersetzen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>Er&amp;neut prüfen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>%1 entries, %2 with problems</source>
        <translation>%1 Einträge, %2 mit Problemen</translation>
    </message>
</context>
<context>
    <name>Form24</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Doppelte URLs suchen</translation>
    </message>
    <message>
        <source>Entries of the same URL</source>
        <translation>Einträge derselben URL</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No duplicate URLs found.</source>
        <translation>Keine doppelten URLs gefunden.</translation>
    </message>
    <message>
        <source>1 URL is on more than one entry. Check the entries you want to delete, or choose one and go to it.</source>
        <translation>1 URL steht in mehr als einem Eintrag. Haken Sie die Einträge an, die Sie löschen möchten, oder wählen Sie einen aus, um zu ihm zu gehen.</translation>
    </message>
    <message>
        <source>%1 URLs are on more than one entry. Check the entries you want to delete, or choose one and go to it.</source>
        <translation>%1 URLs stehen in mehr als einem Eintrag. Haken Sie die Einträge an, die Sie löschen möchten, oder wählen Sie einen aus, um zu ihm zu gehen.</translation>
    </message>
    <message>
        <source>%1 (%2 entries)</source>
        <translation>%1 (%2 Einträge)</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Edit URL</source>
        <translation>URL bearbeiten</translation>
    </message>
    <message>
        <source>Description Of URL</source>
        <translation>Beschreibung der URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation>Zugehöriges Passwort</translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation>Zugehörige E-Mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>URL Needed</source>
        <translation>URL erforderlich</translation>
    </message>
    <message>
        <source>The URL box cannot be left empty.</source>
        <translation>Das URL-Feld darf nicht leer bleiben.</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Leeren </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Comment - </source>
        <translation>Kommentar - </translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Copy Login Name To Clipboard</source>
        <translation>Anmeldenamen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Password to Clipboard</source>
        <translation>Passwort in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Copy Password To Clipboard</source>
        <translation>Passwort in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>The selected password has been copied to the clipboard.</source>
        <translation>Das ausgewählte Passwort wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>The password has been copied to the clipboard.</source>
        <translation>Das Passwort wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Please select the password you would like to copy to the clipboard.</source>
        <translation>Bitte wählen Sie das Passwort aus, das Sie in die Zwischenablage kopieren möchten.</translation>
    </message>
    <message>
        <source>Please select the login name you would like to copy to the clipboard.</source>
        <translation>Bitte wählen Sie den Anmeldenamen aus, den Sie in die Zwischenablage kopieren möchten.</translation>
    </message>
    <message>
        <source>The login name has been copied to the clipboard.</source>
        <translation>Der Anmeldename wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Edit Password</source>
        <translation>Passwort bearbeiten</translation>
    </message>
    <message>
        <source>Please select the password you would like to edit.</source>
        <translation>Bitte wählen Sie das Passwort aus, das Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Delete Password</source>
        <translation>Passwort löschen</translation>
    </message>
    <message>
        <source>Please select the password you would like to delete.</source>
        <translation>Bitte wählen Sie das Passwort aus, das Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this password?</source>
        <translation>Möchten Sie dieses Passwort wirklich löschen?</translation>
    </message>
    <message>
        <source>Sho&amp;w Passwords</source>
        <translation>Passwörter &amp;zeigen</translation>
    </message>
    <message>
        <source>Add Password</source>
        <translation>Passwort hinzufügen</translation>
    </message>
    <message>
        <source>Sort Passwords</source>
        <translation>Passwörter sortieren</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Add New Password</source>
        <translation>Neues Passwort hinzufügen</translation>
    </message>
    <message>
        <source>Please enter the new password and the relevant login name (if any).</source>
        <translation>Bitte geben Sie das neue Passwort und den zugehörigen Anmeldenamen (falls vorhanden) ein.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please fill in the login name and password you would like to add.</source>
        <translation>Bitte geben Sie den Anmeldenamen und das Passwort ein, die Sie hinzufügen möchten.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Edit Password</source>
        <translation>Passwort bearbeiten</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please fill in BOTH the password name and the description you would like to be associated with it.</source>
        <translation>Bitte geben Sie SOWOHL den Anmeldenamen ALS AUCH das Passwort ein, das ihm zugeordnet werden soll.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Email Addresses</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Mailing Date</source>
        <translation>Versanddatum</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Mail senden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Delete E-Mail Address</source>
        <translation>E-Mail-Adresse löschen</translation>
    </message>
    <message>
        <source>addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Edit E-Mail Address</source>
        <translation>E-Mail-Adresse bearbeiten</translation>
    </message>
    <message>
        <source>Please select the e-mail address you would like to edit.</source>
        <translation>Bitte wählen Sie die E-Mail-Adresse aus, die Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>Please select the e-mail address you would like to delete.</source>
        <translation>Bitte wählen Sie die E-Mail-Adresse aus, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this E-Mail address?</source>
        <translation>Möchten Sie diese E-Mail-Adresse wirklich löschen?</translation>
    </message>
    <message>
        <source>Send E-mail</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Please select who you would like to send e-mail to.</source>
        <translation>Bitte wählen Sie aus, wem Sie eine E-Mail senden möchten.</translation>
    </message>
    <message>
        <source>Add E-Mail Address</source>
        <translation>E-Mail-Adresse hinzufügen</translation>
    </message>
    <message>
        <source>Sort Addresses</source>
        <translation>Adressen sortieren</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Linkfold Help</source>
        <translation>Linkfold-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;&gt;</source>
        <translation>&amp;Vorwärts &gt;&gt;</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>Linkfold Help - %1</source>
        <translation>Linkfold-Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>HiddenPassword</name>
    <message>
        <source>Hide Password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort zeigen</translation>
    </message>
    <message>
        <source>hidden password</source>
        <translation>verborgenes Passwort</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>HTTP %1 to no web address</source>
        <translation>HTTP %1 ohne Webadresse</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
</context>
<context>
    <name>LinkResult</name>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moved permanently → </source>
        <translation>Dauerhaft verschoben → </translation>
    </message>
    <message>
        <source>Moved temporarily</source>
        <translation>Vorübergehend verschoben</translation>
    </message>
    <message>
        <source>Not found 404</source>
        <translation>Nicht gefunden 404</translation>
    </message>
    <message>
        <source>Gone 410</source>
        <translation>Entfernt 410</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Verboten</translation>
    </message>
    <message>
        <source>Server error </source>
        <translation>Serverfehler </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>No such host</source>
        <translation>Unbekannter Host</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Zertifikatsfehler</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>LinkResults</name>
    <message>
        <source>The file is not a list of link-check results.</source>
        <translation>Die Datei ist keine Liste von Linkprüfungsergebnissen.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written or read.

%2</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben oder gelesen werden.

%2</translation>
    </message>
    <message>
        <source>Too Many Records</source>
        <translation>Zu viele Einträge</translation>
    </message>
    <message>
        <source>Incomplete Record</source>
        <translation>Unvollständiger Eintrag</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 %3, more than Linkfold can show. The first %4 were loaded; %5 were not.</source>
        <translation>Die Datei „%1“ enthält %2 %3, mehr als Linkfold anzeigen kann. Die ersten %4 wurden geladen, %5 nicht.</translation>
    </message>
    <message>
        <source> Its last %1 bytes, too short for a whole record, were not loaded either.</source>
        <translation> Auch seine letzten %1 Bytes, zu kurz für einen ganzen Eintrag, wurden nicht geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends in %2 bytes that are too short for a whole record; they were not loaded.</source>
        <translation>Die Datei „%1“ endet mit %2 Bytes, die für einen ganzen Eintrag zu kurz sind; sie wurden nicht geladen.</translation>
    </message>
    <message>
        <source> Before the file is next written, a copy of it is kept as &quot;%1.bak&quot;.</source>
        <translation> Bevor die Datei das nächste Mal geschrieben wird, wird eine Kopie als „%1.bak“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Your changes could not be saved. Close anyway and lose them?</source>
        <translation>Ihre Änderungen konnten nicht gespeichert werden. Trotzdem schließen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Read-Only Folder</source>
        <translation>Schreibgeschützter Ordner</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; cannot be written to. Linkfold shows its data, but changes cannot be saved there.</source>
        <translation>In den Datenordner „%1“ kann nicht geschrieben werden. Linkfold zeigt seine Daten, aber Änderungen können dort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unreadable Folder</source>
        <translation>Nicht lesbarer Ordner</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; cannot be read (%2). Linkfold starts without its data, and changes cannot be saved there.</source>
        <translation>Der Datenordner „%1“ kann nicht gelesen werden (%2). Linkfold startet ohne seine Daten, und Änderungen können dort nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>Changed Outside Linkfold</source>
        <translation>Außerhalb von Linkfold geändert</translation>
    </message>
    <message>
        <source>“%1” was changed outside Linkfold. Keep both (your changes are added to the new version), keep only yours, or take only the new version?</source>
        <translation>„%1“ wurde außerhalb von Linkfold geändert. Beide behalten (Ihre Änderungen kommen zur neuen Fassung hinzu), nur Ihre behalten oder nur die neue Fassung übernehmen?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Take New</source>
        <translation>Neue übernehmen</translation>
    </message>
    <message>
        <source>Merge the entries of “%1” into %2?</source>
        <translation>Die Einträge von „%1“ in %2 übernehmen?</translation>
    </message>
    <message>
        <source>%1 entries did not fit into “%2” and were not added; they are listed under Show Details.</source>
        <translation>%1 Einträge passten nicht mehr in „%2“ und wurden nicht hinzugefügt; sie sind unter „Details einblenden“ aufgeführt.</translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>Page %1 - %2</source>
        <translation>Seite %1 - %2</translation>
    </message>
    <message>
        <source>Not an unfinished page deletion.</source>
        <translation>Keine unvollendete Seitenlöschung.</translation>
    </message>
</context>
<context>
    <name>PasswordEntryBoxes</name>
    <message>
        <source>Incomplete Entry</source>
        <translation>Unvollständige Eingabe</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>linkfold: &quot;%1&quot; could not be saved: %2
</source>
        <translation>linkfold: „%1“ konnte nicht gespeichert werden: %2
</translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>Characters Not Allowed</source>
        <translation>Unzulässige Zeichen</translation>
    </message>
    <message>
        <source>Sorry, these characters cannot be stored in Linkfold&apos;s files: %1. Please use other characters in their place.</source>
        <translation>Diese Zeichen können leider nicht in den Dateien von Linkfold gespeichert werden: %1. Bitte verwenden Sie stattdessen andere Zeichen.</translation>
    </message>
</context>
<context>
    <name>UrlEntry</name>
    <message>
        <source>Asterisks Not Allowed</source>
        <translation>Sternchen nicht erlaubt</translation>
    </message>
    <message>
        <source>Sorry, asterisks are not allowed in the URL description box.</source>
        <translation>Sternchen sind im Feld für die URL-Beschreibung leider nicht erlaubt.</translation>
    </message>
    <message>
        <source>This URL is already on page %1 “%2” as “%3”. Add it anyway?</source>
        <translation>Diese URL steht bereits auf Seite %1 „%2“ als „%3“. Trotzdem hinzufügen?</translation>
    </message>
</context>
</TS>
