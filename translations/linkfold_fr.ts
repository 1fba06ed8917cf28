<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddressEntry</name>
    <message>
        <source>Incomplete Entry</source>
        <translation>Saisie incomplète</translation>
    </message>
    <message>
        <source>Please fill in the new name and corresponding e-mail address.</source>
        <translation>Veuillez saisir le nouveau nom et l&apos;adresse e-mail correspondante.</translation>
    </message>
</context>
<context>
    <name>BookWindow</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>BookmarkEntries</name>
    <message>
        <source>Folder %1 (%2 %3): left out, %4.</source>
        <translation>Dossier %1 (%2 %3) : omis, %4.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>not chosen</source>
        <translation>non choisi</translation>
    </message>
    <message>
        <source>no page of the %1 was free</source>
        <translation>aucune des %1 pages n’était libre</translation>
    </message>
    <message>
        <source>Line %1: a %2 whose markup is damaged could not be read.</source>
        <translation>Ligne %1 : %2 au balisage endommagé n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>un signet</translation>
    </message>
    <message>
        <source>Folder %1 is named %2: the data files cannot hold some of its characters.</source>
        <translation>Le dossier %1 est nommé %2 : les fichiers de données ne peuvent pas contenir certains de ses caractères.</translation>
    </message>
    <message>
        <source>In %1: %2 (%3)</source>
        <translation>Dans %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>left out, already in Linkfold</source>
        <translation>omis, déjà dans Linkfold</translation>
    </message>
    <message>
        <source>title cut to %1 characters</source>
        <translation>titre coupé à %1 caractères</translation>
    </message>
    <message>
        <source>comment cut to %1 characters</source>
        <translation>commentaire coupé à %1 caractères</translation>
    </message>
    <message>
        <source>left out, a kind of URL that Linkfold does not open</source>
        <translation>omis, un type d’URL que Linkfold n’ouvre pas</translation>
    </message>
    <message>
        <source>left out, longer than %1 characters</source>
        <translation>omis, plus de %1 caractères</translation>
    </message>
    <message>
        <source>left out, characters that the data files cannot hold</source>
        <translation>omis, des caractères que les fichiers de données ne peuvent pas contenir</translation>
    </message>
</context>
<context>
    <name>BrowserLauncher</name>
    <message>
        <source>URL Not Opened</source>
        <translation>URL non ouverte</translation>
    </message>
    <message>
        <source>This URL begins with &quot;-&quot;, so the browser would take it for one of its own options. It has not been opened. Please edit the URL so that it begins with its scheme, such as &quot;http://&quot;.</source>
        <translation>Cette URL commence par « - » : le navigateur la prendrait pour l&apos;une de ses propres options. Elle n&apos;a pas été ouverte. Veuillez modifier l&apos;URL pour qu&apos;elle commence par son schéma, par exemple « http:// ».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error loading file! Make sure the file you&apos;ve selected is your browser&apos;s EXE file.</source>
        <translation>Erreur au chargement du fichier ! Vérifiez que le fichier choisi est bien le programme de votre navigateur.</translation>
    </message>
    <message>
        <source>The file that could not be started: %1</source>
        <translation>Le fichier qui n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>none chosen</source>
        <translation>aucun choisi</translation>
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
        <translation>Ce fichier n’est pas un fichier de signets d’un navigateur.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Linkfold keeps pages of favourite web sites, a password book and an
e-mail address book in the files of one data folder.</source>
        <translation>Linkfold conserve des pages de sites web favoris, un carnet de mots de passe
et un carnet d&apos;adresses e-mail dans les fichiers d&apos;un dossier de données.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Keep the data in $XDG_DATA_HOME/linkfold (by default ~/.local/share/linkfold), created readable by you alone when missing. The menu entry starts Linkfold this way.</source>
        <translation>Conserver les données dans $XDG_DATA_HOME/linkfold (par défaut ~/.local/share/linkfold), créé lisible par vous seul s&apos;il manque. L&apos;entrée de menu lance Linkfold ainsi.</translation>
    </message>
    <message>
        <source>The existing folder that holds the data files. Without it and without --data-home, the data lives in the current directory.</source>
        <translation>Le dossier existant qui contient les fichiers de données. Sans lui et sans --data-home, les données sont dans le répertoire courant.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [folder]</source>
        <translation>Utilisation : %1 [options] [dossier]</translation>
    </message>
    <message>
        <source>Try &apos;linkfold --help&apos; for more information.
</source>
        <translation>Essayez « linkfold --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>only one data folder can be given.</source>
        <translation>un seul dossier de données peut être indiqué.</translation>
    </message>
    <message>
        <source>give either a data folder or --data-home, not both.</source>
        <translation>indiquez soit un dossier de données, soit --data-home, pas les deux.</translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; does not exist.</source>
        <translation>le dossier de données « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>« %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>pas d&apos;affichage graphique : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini.</translation>
    </message>
    <message>
        <source>cannot create the data folder &quot;%1&quot;.</source>
        <translation>impossible de créer le dossier de données « %1 ».</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>[folder]</source>
        <translation>[dossier]</translation>
    </message>
    <message>
        <source>Let a crash write a core dump, for debugging. Without it Linkfold turns core dumps off, since they would hold the passwords.</source>
        <translation>Laisser un plantage écrire un fichier core, pour le débogage. Sans cette option, Linkfold désactive les fichiers core, car ils contiendraient les mots de passe.</translation>
    </message>
</context>
<context>
    <name>ExpiryDateEntry</name>
    <message>
        <source>Invalid Date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>You have inserted an invalid date.</source>
        <translation>Vous avez saisi une date non valide.</translation>
    </message>
    <message>
        <source>Invalid Year</source>
        <translation>Année non valide</translation>
    </message>
    <message>
        <source>Please insert 2 numbers for the year, e.g. &quot;97&quot; represents year 1997 and &quot;02&quot; represents the year 2002.</source>
        <translation>Veuillez saisir l&apos;année sur 2 chiffres : par exemple, « 97 » représente l&apos;année 1997 et « 02 » l&apos;année 2002.</translation>
    </message>
</context>
<context>
    <name>FirefoxBookmarks</name>
    <message>
        <source>Qt&apos;s SQLite driver is not installed.</source>
        <translation>Le pilote SQLite de Qt n’est pas installé.</translation>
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
        <translation>Mes sites web favoris</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation>Mot de passe associé</translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation>E-mail associé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>&lt;&lt; BACK&lt;&lt;</source>
        <translation>&lt;&lt; PRÉC. &lt;&lt;</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>&gt;&gt; NEXT &gt;&gt;</source>
        <translation>&gt;&gt; SUIV. &gt;&gt;</translation>
    </message>
    <message>
        <source>LAUNCH!</source>
        <translation>LANCER !</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Ajouter une URL</translation>
    </message>
    <message>
        <source>Edit URL</source>
        <translation>Modifier l&apos;URL</translation>
    </message>
    <message>
        <source>Delete URL</source>
        <translation>Supprimer l&apos;URL</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Mots de passe</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;URLs</source>
        <translation>&amp;URL</translation>
    </message>
    <message>
        <source>Sort URLs</source>
        <translation>Trier les URL</translation>
    </message>
    <message>
        <source>&amp;Personal Records</source>
        <translation>&amp;Données personnelles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Add New Page</source>
        <translation>&amp;Ajouter une page</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Delete Page</source>
        <translation>&amp;Supprimer la page</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Rename Page</source>
        <translation>&amp;Renommer la page</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Clear Page</source>
        <translation>&amp;Vider la page</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Change &amp;Browser</source>
        <translation>Changer de &amp;navigateur</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>&amp;Update Database</source>
        <translation>&amp;Mettre à jour la base de données</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks…</source>
        <translation>&amp;Importer des signets…</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks…</source>
        <translation>&amp;Exporter des signets…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Launch!</source>
        <translation>&amp;Lancer !</translation>
    </message>
    <message>
        <source>&amp;Add URL</source>
        <translation>&amp;Ajouter une URL</translation>
    </message>
    <message>
        <source>&amp;Edit URL</source>
        <translation>&amp;Modifier l&apos;URL</translation>
    </message>
    <message>
        <source>&amp;Delete URL</source>
        <translation>&amp;Supprimer l&apos;URL</translation>
    </message>
    <message>
        <source>Insert &amp;Comment</source>
        <translation>Insérer un &amp;commentaire</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Rechercher…</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>By Description</source>
        <translation>Par description</translation>
    </message>
    <message>
        <source>By Passwords</source>
        <translation>Par mot de passe</translation>
    </message>
    <message>
        <source>By E-Mail Addresses</source>
        <translation>Par adresse e-mail</translation>
    </message>
    <message>
        <source>My &amp;Passwords...</source>
        <translation>Mes mots de &amp;passe...</translation>
    </message>
    <message>
        <source>My E-&amp;Mail Addresses</source>
        <translation>Mes adresses e-&amp;mail</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Linkfold</source>
        <translation>À &amp;propos de Linkfold</translation>
    </message>
    <message>
        <source>Exit Linkfold</source>
        <translation>Quitter Linkfold</translation>
    </message>
    <message>
        <source>Are you sure you want to exit Linkfold?</source>
        <translation>Voulez-vous vraiment quitter Linkfold ?</translation>
    </message>
    <message>
        <source>If you want to copy the password to the clipboard, do it through the Passwords window.</source>
        <translation>Pour copier le mot de passe dans le presse-papiers, passez par la fenêtre « Mots de passe ».</translation>
    </message>
    <message>
        <source>If you want to send e-mail to this person, do it through the E-Mail Addresses window.</source>
        <translation>Pour envoyer un e-mail à cette personne, passez par la fenêtre « Adresses e-mail ».</translation>
    </message>
    <message>
        <source>page names</source>
        <translation>noms de page</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Mettre à jour la base de données</translation>
    </message>
    <message>
        <source>The database has been updated.</source>
        <translation>La base de données a été mise à jour.</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Importer des signets</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>Exporter des signets</translation>
    </message>
    <message>
        <source>Bookmark files (*.html *.htm);;All files (*)</source>
        <translation>Fichiers de signets (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one of Linkfold&apos;s own data files. Please choose another name for the bookmark file.</source>
        <translation>« %1 » est l&apos;un des fichiers de données de Linkfold. Veuillez choisir un autre nom pour le fichier de signets.</translation>
    </message>
    <message>
        <source>Launch URL On Internet</source>
        <translation>Ouvrir l&apos;URL sur Internet</translation>
    </message>
    <message>
        <source>Launch!</source>
        <translation>Lancer !</translation>
    </message>
    <message>
        <source>Please select a URL you would like to open on the Internet.</source>
        <translation>Veuillez sélectionner l&apos;URL que vous souhaitez ouvrir sur Internet.</translation>
    </message>
    <message>
        <source>Add New Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Linkfold holds at most %1 pages. Delete a page before you add a new one.</source>
        <translation>Linkfold contient au plus %1 pages. Supprimez une page avant d&apos;en ajouter une nouvelle.</translation>
    </message>
    <message>
        <source>Cannot Delete Page</source>
        <translation>Impossible de supprimer la page</translation>
    </message>
    <message>
        <source>You need at least one page to work with!</source>
        <translation>Il vous faut au moins une page pour travailler !</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this page? If you do so, all the URLs on this page will be lost.</source>
        <translation>Voulez-vous vraiment supprimer cette page ? Toutes les URL de cette page seront alors perdues.</translation>
    </message>
    <message>
        <source>Clear Page</source>
        <translation>Vider la page</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this page? If you do so, all the URLs on this page will lost.</source>
        <translation>Voulez-vous vraiment vider cette page ? Toutes les URL de cette page seront alors perdues.</translation>
    </message>
    <message>
        <source>Please select a URL to which you would like to edit.</source>
        <translation>Veuillez sélectionner l&apos;URL que vous souhaitez modifier.</translation>
    </message>
    <message>
        <source>Please select a URL you would like to delete.</source>
        <translation>Veuillez sélectionner l&apos;URL que vous souhaitez supprimer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this URL?</source>
        <translation>Voulez-vous vraiment supprimer cette URL ?</translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation>Insérer un commentaire</translation>
    </message>
    <message>
        <source>Please select a URL to which you would like to attach a comment.</source>
        <translation>Veuillez sélectionner l&apos;URL à laquelle vous souhaitez joindre un commentaire.</translation>
    </message>
    <message>
        <source>Chec&amp;k Links…</source>
        <translation>&amp;Vérifier les liens…</translation>
    </message>
    <message>
        <source>Link Check Results</source>
        <translation>Résultats de la vérification des liens</translation>
    </message>
    <message>
        <source>This URL is no longer on its page.</source>
        <translation>Cette URL ne figure plus sur sa page.</translation>
    </message>
    <message>
        <source>The new URL is longer than the %1 characters an entry holds:
%2</source>
        <translation>La nouvelle URL dépasse les %1 caractères que contient une entrée :
%2</translation>
    </message>
    <message>
        <source>Show &amp;Passwords</source>
        <translation>Afficher les mots de &amp;passe</translation>
    </message>
    <message>
        <source>Import from &amp;Browser</source>
        <translation>Importer depuis un navi&amp;gateur</translation>
    </message>
    <message>
        <source>No browser profiles found</source>
        <translation>Aucun profil de navigateur trouvé</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Import from Browser</source>
        <translation>Importer depuis un navigateur</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; of %2 holds no bookmarks.</source>
        <translation>Le profil « %1 » de %2 ne contient aucun signet.</translation>
    </message>
    <message>
        <source>Linkfold is already running on the data folder &quot;%1&quot; (process %2 on %3). Only one Linkfold at a time can work on a folder: use the one that is running.</source>
        <translation>Linkfold est déjà lancé sur le dossier de données « %1 » (processus %2 sur %3). Un seul Linkfold à la fois peut travailler sur un dossier : utilisez celui qui est lancé.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>an unknown host</source>
        <translation>un hôte inconnu</translation>
    </message>
    <message>
        <source>Linkfold Is Already Running</source>
        <translation>Linkfold est déjà lancé</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (lecture seule)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Add New Page %1</source>
        <translation>Ajouter la page %1</translation>
    </message>
    <message>
        <source>Rename Page %1</source>
        <translation>Renommer la page %1</translation>
    </message>
    <message>
        <source>Delete Page %1</source>
        <translation>Supprimer la page %1</translation>
    </message>
    <message>
        <source>Clear Page %1</source>
        <translation>Vider la page %1</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>Trier par description</translation>
    </message>
    <message>
        <source>Sort by Passwords</source>
        <translation>Trier par mot de passe</translation>
    </message>
    <message>
        <source>Sort by E-Mail Addresses</source>
        <translation>Trier par adresse e-mail</translation>
    </message>
    <message>
        <source>Add URL %1</source>
        <translation>Ajouter l&apos;URL %1</translation>
    </message>
    <message>
        <source>Edit URL %1</source>
        <translation>Modifier l&apos;URL %1</translation>
    </message>
    <message>
        <source>Delete URL %1</source>
        <translation>Supprimer l&apos;URL %1</translation>
    </message>
    <message>
        <source>Replace URL %1</source>
        <translation>Remplacer l&apos;URL %1</translation>
    </message>
    <message>
        <source>Comment %1</source>
        <translation>Commenter %1</translation>
    </message>
    <message>
        <source>%1 already in Linkfold</source>
        <translation>%1 déjà dans Linkfold</translation>
    </message>
    <message>
        <source>&amp;Move URL to Page…</source>
        <translation>&amp;Déplacer l’URL vers une page…</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Cop&amp;y URL to Page…</source>
        <translation>Cop&amp;ier l’URL vers une page…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Move URL to Page</source>
        <translation>Déplacer l’URL vers une page</translation>
    </message>
    <message>
        <source>Copy URL to Page</source>
        <translation>Copier l’URL vers une page</translation>
    </message>
    <message>
        <source>Please select a URL you would like to move.</source>
        <translation>Veuillez sélectionner l’URL que vous souhaitez déplacer.</translation>
    </message>
    <message>
        <source>Please select a URL you would like to copy.</source>
        <translation>Veuillez sélectionner l’URL que vous souhaitez copier.</translation>
    </message>
    <message>
        <source>Move URL %1</source>
        <translation>Déplacer l’URL %1</translation>
    </message>
    <message>
        <source>Copy URL %1</source>
        <translation>Copier l’URL %1</translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs, and %2 holds as many. Please choose another page.</source>
        <translation>Désolé, une page peut contenir au plus %1 URL, et %2 est pleine. Veuillez choisir une autre page.</translation>
    </message>
    <message>
        <source>C&amp;opy URL</source>
        <translation>Copier l’&amp;URL</translation>
    </message>
    <message>
        <source>&amp;Move to Page…</source>
        <translation>&amp;Déplacer vers une page…</translation>
    </message>
    <message>
        <source>Cop&amp;y to Page…</source>
        <translation>Cop&amp;ier vers une page…</translation>
    </message>
    <message>
        <source>Open Folder Here Too</source>
        <translation>Ouvrir le dossier ici aussi</translation>
    </message>
    <message>
        <source>This folder is open in Linkfold on %1 (since %2). Open it here too? Changes made at the same time on both are merged as above.</source>
        <translation>Ce dossier est ouvert dans Linkfold sur %1 (depuis %2). L’ouvrir ici aussi ? Les modifications faites en même temps sur les deux sont fusionnées comme ci-dessus.</translation>
    </message>
    <message>
        <source>the password book</source>
        <translation>le carnet de mots de passe</translation>
    </message>
    <message>
        <source>the e-mail address book</source>
        <translation>le carnet d’adresses e-mail</translation>
    </message>
    <message>
        <source>the page names (the pages only it names are added)</source>
        <translation>les noms des pages (les pages qu’elle seule nomme sont ajoutées)</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>la page %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>%1 that could not be written</source>
        <translation>%1 (écriture impossible)</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>dossiers</translation>
    </message>
    <message>
        <source>%1 with %2 that were not chosen</source>
        <translation>%1 avec %2, non choisis</translation>
    </message>
    <message>
        <source>%1 with %2 beyond the %3 pages that Linkfold holds</source>
        <translation>%1 avec %2 au-delà des %3 pages que contient Linkfold</translation>
    </message>
    <message>
        <source>%1 longer than %2 characters</source>
        <translation>%1 de plus de %2 caractères</translation>
    </message>
    <message>
        <source>%1 with characters that the data files cannot hold</source>
        <translation>%1 avec des caractères que les fichiers de données ne peuvent pas contenir</translation>
    </message>
    <message>
        <source>%1 of a kind that Linkfold does not open (such as javascript:, data:, place: or file:)</source>
        <translation>%1 d’un type que Linkfold n’ouvre pas (comme javascript:, data:, place: ou file:)</translation>
    </message>
    <message>
        <source>%1 whose markup is damaged</source>
        <translation>%1 au balisage endommagé</translation>
    </message>
    <message>
        <source>bookmark</source>
        <translation>signet</translation>
    </message>
    <message>
        <source>bookmarks</source>
        <translation>signets</translation>
    </message>
    <message>
        <source>%1 cut to %2 characters</source>
        <translation>%1 coupé(s) à %2 caractères</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>titles</source>
        <translation>titres</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>commentaires</translation>
    </message>
    <message>
        <source>%1 without the characters that the data files cannot hold</source>
        <translation>%1 sans les caractères que les fichiers de données ne peuvent pas contenir</translation>
    </message>
    <message>
        <source>folder name</source>
        <translation>nom de dossier</translation>
    </message>
    <message>
        <source>folder names</source>
        <translation>noms de dossiers</translation>
    </message>
    <message>
        <source>Imported %1 with %2.</source>
        <translation>%1 avec %2 importée(s).</translation>
    </message>
    <message>
        <source>Not imported:</source>
        <translation>Non importé :</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Modifié :</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no bookmarks.</source>
        <translation>Le fichier « %1 » ne contient aucun signet.</translation>
    </message>
    <message>
        <source>Exported %1 with %2 to &quot;%3&quot;.</source>
        <translation>%1 avec %2 exportée(s) vers « %3 ».</translation>
    </message>
    <message>
        <source>Restore Unsaved Changes</source>
        <translation>Restaurer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>page “%1”</source>
        <translation>la page « %1 »</translation>
    </message>
    <message>
        <source>the address book</source>
        <translation>le carnet d’adresses</translation>
    </message>
    <message>
        <source>Linkfold did not end normally. Restore the changes made to %1 since it was last saved?</source>
        <translation>Linkfold ne s’est pas terminé normalement. Restaurer les modifications apportées dans %1 depuis le dernier enregistrement ?</translation>
    </message>
    <message>
        <source>%1: Linkfold does not open URLs of this kind.</source>
        <translation>%1 : Linkfold n’ouvre pas les URL de ce type.</translation>
    </message>
    <message>
        <source>%1…: the URL is longer than %2 characters.</source>
        <translation>%1… : l’URL dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>%1: these characters cannot be stored: %2.</source>
        <translation>%1 : ces caractères ne peuvent pas être enregistrés : %2.</translation>
    </message>
    <message>
        <source>These links were not added:
%1</source>
        <translation>Ces liens n’ont pas été ajoutés :
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of these links are already in Linkfold. Add them anyway?</source>
        <translation>
            <numerusform>%n de ces liens est déjà dans Linkfold. L’ajouter quand même ?</numerusform>
            <numerusform>%n de ces liens sont déjà dans Linkfold. Les ajouter quand même ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sorry, a page can hold at most %1 URLs: %n of the links were not added.</source>
        <translation>
            <numerusform>Une page peut contenir au plus %1 URL : %n lien n’a pas été ajouté.</numerusform>
            <numerusform>Une page peut contenir au plus %1 URL : %n liens n’ont pas été ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>One of these links is already in Linkfold. Add it anyway?</source>
        <translation>Un de ces liens est déjà dans Linkfold. L’ajouter quand même ?</translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs: one of the links was not added.</source>
        <translation>Une page peut contenir au plus %1 URL : un des liens n’a pas été ajouté.</translation>
    </message>
    <message>
        <source>Add 1 URL</source>
        <translation>Ajouter 1 URL</translation>
    </message>
    <message numerus="yes">
        <source>Add %n URLs</source>
        <translation>
            <numerusform>Ajouter %n URL</numerusform>
            <numerusform>Ajouter %n URL</numerusform>
        </translation>
    </message>
    <message>
        <source>Find &amp;Duplicates…</source>
        <translation>Rechercher les do&amp;ublons…</translation>
    </message>
    <message>
        <source>Delete a Duplicate URL</source>
        <translation>Supprimer une URL en double</translation>
    </message>
    <message>
        <source>Delete %1 Duplicate URLs</source>
        <translation>Supprimer %1 URL en double</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 URLs?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 URL ?</translation>
    </message>
    <message>
        <source>Among them are all the entries of one URL: no page will hold it any more.</source>
        <translation>Parmi elles figurent toutes les entrées d’une URL : plus aucune page ne la contiendra.</translation>
    </message>
    <message>
        <source>Among them are all the entries of %1 URLs: no page will hold those any more.</source>
        <translation>Parmi elles figurent toutes les entrées de %1 URL : plus aucune page ne les contiendra.</translation>
    </message>
    <message>
        <source>Delete URLs</source>
        <translation>Supprimer des URL</translation>
    </message>
    <message>
        <source>Move URL &amp;Up</source>
        <translation>Mon&amp;ter l’URL</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Up</source>
        <translation>Ctrl+Shift+Up</translation>
    </message>
    <message>
        <source>Move URL Dow&amp;n</source>
        <translation>Desce&amp;ndre l’URL</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Down</source>
        <translation>Ctrl+Shift+Down</translation>
    </message>
    <message>
        <source>Move URL Up</source>
        <translation>Monter l’URL</translation>
    </message>
    <message>
        <source>Move URL Down</source>
        <translation>Descendre l’URL</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>Add New E-Mail Address</source>
        <translation>Ajouter une adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter the new name and e-mail address. </source>
        <translation>Veuillez saisir le nouveau nom et l&apos;adresse e-mail. </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Edit E-Mail Address</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>About Linkfold</source>
        <translation>À propos de Linkfold</translation>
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
        <translation>Vos sites web favoris, leurs mots de passe et vos adresses e-mail, réunis.</translation>
    </message>
    <message>
        <source>Released under the MIT licence.</source>
        <translation>Publié sous la licence MIT.</translation>
    </message>
</context>
<context>
    <name>Form14</name>
    <message>
        <source>Sort Passwords</source>
        <translation>Trier les mots de passe</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Type de tri</translation>
    </message>
    <message>
        <source>Sort By Login Name</source>
        <translation>Trier par identifiant</translation>
    </message>
    <message>
        <source>Sort By Password</source>
        <translation>Trier par mot de passe</translation>
    </message>
    <message>
        <source>Sort By Expiry Date</source>
        <translation>Trier par date d&apos;expiration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Sort Addresses</source>
        <translation>Trier les adresses</translation>
    </message>
    <message>
        <source>Sort Type</source>
        <translation>Type de tri</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort By Mailing Date</source>
        <translation>Trier par date d&apos;envoi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Form16</name>
    <message>
        <source>Add New Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Please enter the name of the new page:</source>
        <translation>Veuillez saisir le nom de la nouvelle page :</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Renommer la page</translation>
    </message>
    <message>
        <source>Please enter the new name of the page.</source>
        <translation>Veuillez saisir le nouveau nom de la page.</translation>
    </message>
    <message>
        <source>New Page Name</source>
        <translation>Nouveau nom de la page</translation>
    </message>
</context>
<context>
    <name>Form18</name>
    <message>
        <source>Select A Page To View</source>
        <translation>Choisir une page à afficher</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>%1 (this page)</source>
        <translation>%1 (cette page)</translation>
    </message>
</context>
<context>
    <name>Form19</name>
    <message>
        <source>Locate Your Web Browser</source>
        <translation>Localiser votre navigateur web</translation>
    </message>
    <message>
        <source>Browser Path</source>
        <translation>Chemin du navigateur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Locate Browser File</source>
        <translation>Localiser le fichier du navigateur</translation>
    </message>
    <message>
        <source>Please locate the browser file.</source>
        <translation>Veuillez indiquer le fichier du navigateur.</translation>
    </message>
    <message>
        <source>Please locate the browser&apos;s file.</source>
        <translation>Veuillez indiquer le fichier programme du navigateur.</translation>
    </message>
    <message>
        <source>New Default Browser Selected</source>
        <translation>Nouveau navigateur par défaut choisi</translation>
    </message>
    <message>
        <source>You have just selected &quot;%1&quot; as your new default browser.</source>
        <translation>Vous venez de choisir « %1 » comme nouveau navigateur par défaut.</translation>
    </message>
    <message>
        <source>The path of this file holds characters that cannot be stored: %1. Please choose a browser file whose path has none.</source>
        <translation>Le chemin de ce fichier contient des caractères qui ne peuvent pas être enregistrés : %1. Veuillez choisir un fichier de navigateur dont le chemin n&apos;en contient aucun.</translation>
    </message>
    <message>
        <source>The path of this file is too long to be stored: it may have at most %1 characters. Please choose a browser file with a shorter path.</source>
        <translation>Le chemin de ce fichier est trop long pour être enregistré : il peut compter au plus %1 caractères. Veuillez choisir un fichier de navigateur au chemin plus court.</translation>
    </message>
    <message>
        <source>Use the Desktop&apos;s Default</source>
        <translation>Utiliser celui du bureau</translation>
    </message>
    <message>
        <source>Links and e-mail addresses will now open in the desktop&apos;s default browser.</source>
        <translation>Les liens et les adresses e-mail s&apos;ouvriront désormais dans le navigateur par défaut du bureau.</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Add URL</source>
        <translation>Ajouter une URL</translation>
    </message>
    <message>
        <source>Description Of New URL</source>
        <translation>Description de la nouvelle URL</translation>
    </message>
    <message>
        <source>Full URL</source>
        <translation>URL complète</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Telnet Session</source>
        <translation>Session Telnet</translation>
    </message>
    <message>
        <source>Gopher Site</source>
        <translation>Site Gopher</translation>
    </message>
    <message>
        <source>FTP Site</source>
        <translation>Site FTP</translation>
    </message>
    <message>
        <source>WAIS Database</source>
        <translation>Base WAIS</translation>
    </message>
    <message>
        <source>Usenet Newsgroup</source>
        <translation>Forum Usenet</translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation>Mot de passe associé</translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation>E-mail associé</translation>
    </message>
    <message>
        <source>Add Now</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incomplete Entry</source>
        <translation>Saisie incomplète</translation>
    </message>
    <message>
        <source>Please fill in the URL you would like to add.</source>
        <translation>Veuillez saisir l&apos;URL que vous souhaitez ajouter.</translation>
    </message>
    <message>
        <source>Sorry, a page can hold at most %1 URLs. Please add this URL to another page.</source>
        <translation>Désolé, une page peut contenir au plus %1 URL. Veuillez ajouter cette URL à une autre page.</translation>
    </message>
    <message>
        <source>World Wide Web (http://)</source>
        <translation>World Wide Web (http://)</translation>
    </message>
    <message>
        <source>Secure Web (https://)</source>
        <translation>Web sécurisé (https://)</translation>
    </message>
</context>
<context>
    <name>Form20</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find &amp;what:</source>
        <translation>&amp;Texte cherché :</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Reche&amp;rcher</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>&amp;Page</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>&amp;Go To URL</source>
        <translation>&amp;Aller à l&apos;URL</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No URL holds this text.</source>
        <translation>Aucune URL ne contient ce texte.</translation>
    </message>
    <message>
        <source>1 URL found.</source>
        <translation>1 URL trouvée.</translation>
    </message>
    <message>
        <source>%1 URLs found.</source>
        <translation>%1 URL trouvées.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>Form21</name>
    <message>
        <source>Choose Folders to Import</source>
        <translation>Choisir les dossiers à importer</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The folders of this file need %1 pages, but only %2 of Linkfold&apos;s %3 pages are free. Choose the folders to import:</source>
        <translation>Les dossiers de ce fichier nécessitent %1 pages, mais seules %2 des %3 pages de Linkfold sont libres. Choisissez les dossiers à importer :</translation>
    </message>
    <message>
        <source>%1 of %2 free pages chosen.</source>
        <translation>%1 pages libres sur %2 choisies.</translation>
    </message>
    <message>
        <source>%1 pages chosen, but only %2 are free.</source>
        <translation>%1 pages choisies, mais seules %2 sont libres.</translation>
    </message>
</context>
<context>
    <name>Form22</name>
    <message>
        <source>Check Links</source>
        <translation>Vérifier les liens</translation>
    </message>
    <message>
        <source>Check the entries of</source>
        <translation>Vérifier les entrées de</translation>
    </message>
    <message>
        <source>&amp;This page</source>
        <translation>&amp;Cette page</translation>
    </message>
    <message>
        <source>&amp;All pages</source>
        <translation>&amp;Toutes les pages</translation>
    </message>
    <message>
        <source>&amp;Only those never checked or that failed last time</source>
        <translation>&amp;Seulement celles jamais vérifiées ou en échec la dernière fois</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Checked 0 of 0</source>
        <translation>0 sur 0 vérifiées</translation>
    </message>
    <message>
        <source>Broken so far: 0</source>
        <translation>Cassées jusqu&apos;ici : 0</translation>
    </message>
    <message>
        <source>Elapsed: 0:00</source>
        <translation>Écoulé : 0:00</translation>
    </message>
    <message>
        <source>Linkfold asks each entry&apos;s site for its page&apos;s headers; nothing else is sent.</source>
        <translation>Linkfold demande au site de chaque entrée les en-têtes de sa page ; rien d&apos;autre n&apos;est envoyé.</translation>
    </message>
    <message>
        <source>&amp;Last Results</source>
        <translation>&amp;Derniers résultats</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checked %1 of %2</source>
        <translation>%1 sur %2 vérifiées</translation>
    </message>
    <message>
        <source>Broken so far: %1</source>
        <translation>Cassées jusqu&apos;ici : %1</translation>
    </message>
    <message>
        <source>Elapsed: %1:%2</source>
        <translation>Écoulé : %1:%2</translation>
    </message>
</context>
<context>
    <name>Form23</name>
    <message>
        <source>Link Check Results</source>
        <translation>Résultats de la vérification des liens</translation>
    </message>
    <message>
        <source>&amp;Problems only</source>
        <translation>&amp;Problèmes seulement</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>&amp;Replace URL</source>
        <translation>&amp;Remplacer l&apos;URL</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Check &amp;Again</source>
        <translation>&amp;Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Vérifié le</translation>
    </message>
    <message>
        <source>%1 entries, %2 with problems</source>
        <translation>%1 entrées, %2 avec des problèmes</translation>
    </message>
</context>
<context>
    <name>Form24</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Rechercher les doublons</translation>
    </message>
    <message>
        <source>Entries of the same URL</source>
        <translation>Entrées de la même URL</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No duplicate URLs found.</source>
        <translation>Aucune URL en double trouvée.</translation>
    </message>
    <message>
        <source>1 URL is on more than one entry. Check the entries you want to delete, or choose one and go to it.</source>
        <translation>1 URL figure dans plus d’une entrée. Cochez les entrées à supprimer, ou choisissez-en une pour y aller.</translation>
    </message>
    <message>
        <source>%1 URLs are on more than one entry. Check the entries you want to delete, or choose one and go to it.</source>
        <translation>%1 URL figurent dans plus d’une entrée. Cochez les entrées à supprimer, ou choisissez-en une pour y aller.</translation>
    </message>
    <message>
        <source>%1 (%2 entries)</source>
        <translation>%1 (%2 entrées)</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Edit URL</source>
        <translation>Modifier l&apos;URL</translation>
    </message>
    <message>
        <source>Description Of URL</source>
        <translation>Description de l&apos;URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Associated Password</source>
        <translation>Mot de passe associé</translation>
    </message>
    <message>
        <source>Associated E-Mail</source>
        <translation>E-mail associé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>URL Needed</source>
        <translation>URL requise</translation>
    </message>
    <message>
        <source>The URL box cannot be left empty.</source>
        <translation>Le champ URL ne peut pas rester vide.</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Effacer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Comment - </source>
        <translation>Commentaire - </translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Passwords</source>
        <translation>Mots de passe</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Copy Login Name To Clipboard</source>
        <translation>Copier l&apos;identifiant dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Password to Clipboard</source>
        <translation>Copier le mot de passe dans le presse-papiers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Copy Password To Clipboard</source>
        <translation>Copier le mot de passe dans le presse-papiers</translation>
    </message>
    <message>
        <source>The selected password has been copied to the clipboard.</source>
        <translation>Le mot de passe sélectionné a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The password has been copied to the clipboard.</source>
        <translation>Le mot de passe a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>passwords</source>
        <translation>mots de passe</translation>
    </message>
    <message>
        <source>Please select the password you would like to copy to the clipboard.</source>
        <translation>Veuillez sélectionner le mot de passe que vous souhaitez copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Please select the login name you would like to copy to the clipboard.</source>
        <translation>Veuillez sélectionner l&apos;identifiant que vous souhaitez copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The login name has been copied to the clipboard.</source>
        <translation>L&apos;identifiant a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Edit Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Please select the password you would like to edit.</source>
        <translation>Veuillez sélectionner le mot de passe que vous souhaitez modifier.</translation>
    </message>
    <message>
        <source>Delete Password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
    <message>
        <source>Please select the password you would like to delete.</source>
        <translation>Veuillez sélectionner le mot de passe que vous souhaitez supprimer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this password?</source>
        <translation>Voulez-vous vraiment supprimer ce mot de passe ?</translation>
    </message>
    <message>
        <source>Sho&amp;w Passwords</source>
        <translation>Affic&amp;her les mots de passe</translation>
    </message>
    <message>
        <source>Add Password</source>
        <translation>Ajouter un mot de passe</translation>
    </message>
    <message>
        <source>Sort Passwords</source>
        <translation>Trier les mots de passe</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Add New Password</source>
        <translation>Ajouter un mot de passe</translation>
    </message>
    <message>
        <source>Please enter the new password and the relevant login name (if any).</source>
        <translation>Veuillez saisir le nouveau mot de passe et l&apos;identifiant correspondant (le cas échéant).</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please fill in the login name and password you would like to add.</source>
        <translation>Veuillez saisir l&apos;identifiant et le mot de passe que vous souhaitez ajouter.</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Edit Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please fill in BOTH the password name and the description you would like to be associated with it.</source>
        <translation>Veuillez saisir À LA FOIS l&apos;identifiant et le mot de passe que vous souhaitez lui associer.</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Email Addresses</source>
        <translation>Adresses e-mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-mail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Mailing Date</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Delete E-Mail Address</source>
        <translation>Supprimer l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>addresses</source>
        <translation>adresses</translation>
    </message>
    <message>
        <source>Edit E-Mail Address</source>
        <translation>Modifier l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>Please select the e-mail address you would like to edit.</source>
        <translation>Veuillez sélectionner l&apos;adresse e-mail que vous souhaitez modifier.</translation>
    </message>
    <message>
        <source>Please select the e-mail address you would like to delete.</source>
        <translation>Veuillez sélectionner l&apos;adresse e-mail que vous souhaitez supprimer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this E-Mail address?</source>
        <translation>Voulez-vous vraiment supprimer cette adresse e-mail ?</translation>
    </message>
    <message>
        <source>Send E-mail</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Please select who you would like to send e-mail to.</source>
        <translation>Veuillez sélectionner la personne à qui vous souhaitez envoyer un e-mail.</translation>
    </message>
    <message>
        <source>Add E-Mail Address</source>
        <translation>Ajouter une adresse e-mail</translation>
    </message>
    <message>
        <source>Sort Addresses</source>
        <translation>Trier les adresses</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Linkfold Help</source>
        <translation>Aide de Linkfold</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;&gt;</source>
        <translation>Sui&amp;vant &gt;&gt;</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Sujet d&apos;aide</translation>
    </message>
    <message>
        <source>Linkfold Help - %1</source>
        <translation>Aide de Linkfold - %1</translation>
    </message>
</context>
<context>
    <name>HiddenPassword</name>
    <message>
        <source>Hide Password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>hidden password</source>
        <translation>mot de passe masqué</translation>
    </message>
</context>
<context>
    <name>LinkChecker</name>
    <message>
        <source>HTTP %1 to no web address</source>
        <translation>HTTP %1 sans adresse web</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
</context>
<context>
    <name>LinkResult</name>
    <message>
        <source>Not checked</source>
        <translation>Non vérifiée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Moved permanently → </source>
        <translation>Déplacée définitivement → </translation>
    </message>
    <message>
        <source>Moved temporarily</source>
        <translation>Déplacée temporairement</translation>
    </message>
    <message>
        <source>Not found 404</source>
        <translation>Introuvable 404</translation>
    </message>
    <message>
        <source>Gone 410</source>
        <translation>Supprimée 410</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Interdite</translation>
    </message>
    <message>
        <source>Server error </source>
        <translation>Erreur du serveur </translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>No such host</source>
        <translation>Hôte inconnu</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Certificate error</source>
        <translation>Erreur de certificat</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>LinkResults</name>
    <message>
        <source>The file is not a list of link-check results.</source>
        <translation>Le fichier n&apos;est pas une liste de résultats de vérification des liens.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written or read.

%2</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit ou lu.

%2</translation>
    </message>
    <message>
        <source>Too Many Records</source>
        <translation>Trop d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Incomplete Record</source>
        <translation>Enregistrement incomplet</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 %3, more than Linkfold can show. The first %4 were loaded; %5 were not.</source>
        <translation>Le fichier « %1 » contient %2 %3, plus que Linkfold ne peut en afficher. Les %4 premiers ont été chargés ; %5 ne l&apos;ont pas été.</translation>
    </message>
    <message>
        <source> Its last %1 bytes, too short for a whole record, were not loaded either.</source>
        <translation> Ses %1 derniers octets, trop courts pour un enregistrement entier, n&apos;ont pas été chargés non plus.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; ends in %2 bytes that are too short for a whole record; they were not loaded.</source>
        <translation>Le fichier « %1 » se termine par %2 octets trop courts pour un enregistrement entier ; ils n&apos;ont pas été chargés.</translation>
    </message>
    <message>
        <source> Before the file is next written, a copy of it is kept as &quot;%1.bak&quot;.</source>
        <translation> Avant la prochaine écriture du fichier, une copie en est conservée sous le nom « %1.bak ».</translation>
    </message>
    <message>
        <source>Your changes could not be saved. Close anyway and lose them?</source>
        <translation>Vos modifications n&apos;ont pas pu être enregistrées. Fermer quand même et les perdre ?</translation>
    </message>
    <message>
        <source>Read-Only Folder</source>
        <translation>Dossier en lecture seule</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; cannot be written to. Linkfold shows its data, but changes cannot be saved there.</source>
        <translation>Le dossier de données « %1 » n’est pas accessible en écriture. Linkfold affiche ses données, mais les modifications ne peuvent pas y être enregistrées.</translation>
    </message>
    <message>
        <source>Unreadable Folder</source>
        <translation>Dossier illisible</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; cannot be read (%2). Linkfold starts without its data, and changes cannot be saved there.</source>
        <translation>Le dossier de données « %1 » ne peut pas être lu (%2). Linkfold démarre sans ses données, et les modifications ne peuvent pas y être enregistrées.</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>Changed Outside Linkfold</source>
        <translation>Modifié hors de Linkfold</translation>
    </message>
    <message>
        <source>“%1” was changed outside Linkfold. Keep both (your changes are added to the new version), keep only yours, or take only the new version?</source>
        <translation>« %1 » a été modifié hors de Linkfold. Garder les deux (vos modifications sont ajoutées à la nouvelle version), garder seulement les vôtres, ou prendre seulement la nouvelle version ?</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder les miennes</translation>
    </message>
    <message>
        <source>Take New</source>
        <translation>Prendre la nouvelle</translation>
    </message>
    <message>
        <source>Merge the entries of “%1” into %2?</source>
        <translation>Fusionner les entrées de « %1 » dans %2 ?</translation>
    </message>
    <message>
        <source>%1 entries did not fit into “%2” and were not added; they are listed under Show Details.</source>
        <translation>%1 entrées ne tenaient plus dans « %2 » et n’ont pas été ajoutées ; elles sont listées sous « Afficher les détails ».</translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>Page %1 - %2</source>
        <translation>Page %1 - %2</translation>
    </message>
    <message>
        <source>Not an unfinished page deletion.</source>
        <translation>Pas une suppression de page inachevée.</translation>
    </message>
</context>
<context>
    <name>PasswordEntryBoxes</name>
    <message>
        <source>Incomplete Entry</source>
        <translation>Saisie incomplète</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>linkfold: &quot;%1&quot; could not be saved: %2
</source>
        <translation>linkfold : « %1 » n&apos;a pas pu être enregistré : %2
</translation>
    </message>
</context>
<context>
    <name>StorableText</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>Characters Not Allowed</source>
        <translation>Caractères non autorisés</translation>
    </message>
    <message>
        <source>Sorry, these characters cannot be stored in Linkfold&apos;s files: %1. Please use other characters in their place.</source>
        <translation>Désolé, ces caractères ne peuvent pas être enregistrés dans les fichiers de Linkfold : %1. Veuillez utiliser d&apos;autres caractères à leur place.</translation>
    </message>
</context>
<context>
    <name>UrlEntry</name>
    <message>
        <source>Asterisks Not Allowed</source>
        <translation>Astérisques non autorisés</translation>
    </message>
    <message>
        <source>Sorry, asterisks are not allowed in the URL description box.</source>
        <translation>Désolé, les astérisques ne sont pas autorisés dans le champ de description de l&apos;URL.</translation>
    </message>
    <message>
        <source>This URL is already on page %1 “%2” as “%3”. Add it anyway?</source>
        <translation>Cette URL figure déjà sur la page %1 « %2 » sous le nom « %3 ». L’ajouter quand même ?</translation>
    </message>
</context>
</TS>
