<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance&#xa0;:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Service commercial&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>Diviser et fusionner des fichiers PDF</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Descr&amp;iption du fichier PDF</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Réduire l&apos;application</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Plage de pages</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Aide de Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Cliquez sur «&#xa0;Suivant&#xa0;» pour continuer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Cliquez sur «&#xa0;Arrêter&#xa0;» pour arrêter la fusion des fichiers PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Sélectionnez les fichiers PDF à fusionner, puis définissez la plage de pages dans les paramètres de fusion.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Aide du logiciel</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Fichiers PDF à fusionner</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Nombre de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Veuillez patienter pendant l&apos;ajout des fichiers à la liste…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Définir la plage de pages</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout retirer</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>Fusionner des fichiers PDF, étape 2 sur 2&#xa0;: emplacement, description et mot de passe du fichier fusionné</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Aide de Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Cliquez sur «&#xa0;Précédent&#xa0;» pour revenir à la page précédente</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Nombre total de fichiers PDF à fusionner&#xa0;:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Ajouter un signet pour chaque fic&amp;hier</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Regrouper les signets de chaque fichier sous un signet portant le nom du fichier</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Sélectionner le dossier de destination du fichier PDF de sortie</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Sélectionner le dossier où enregistrer le fichier PDF de sortie</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Parcourir pour choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nom du fichier PDF de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>Mot de passe utilisateur (e&amp;xiger un mot de passe pour ouvrir le document)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Fu&amp;sionner</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Cliquez sur «&#xa0;Fusionner&#xa0;» pour réunir les documents PDF en un seul document PDF</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Cliquez sur «&#xa0;Arrêter&#xa0;» pour interrompre la fusion des fichiers PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Veuillez patienter pendant l&apos;opération en cours…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>fichier %1 sur %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Paramètres de fusion du fichier PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Fichier PDF sélectionné&#xa0;:</translation>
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
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>Sélectionner les pages paires</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>Sélectionner les pages impaires</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>Appliquer ce paramètre à tous les fichiers PDF</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>Sélectionner une plage de pages</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Plages de pages</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>De la page</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>À la page</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Ajouter la plage de pages à la liste</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Retirer la plage de pages de la liste</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>Sélectionner des pages du fichier PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Inverser la sélection des pages dans la liste</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Désélectionner les pages de la liste</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Ajoutez des fichiers PDF à la liste pour effectuer l&apos;opération «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Placer en premier</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Placer en dernier</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>La fusion des fichiers PDF est terminée. Emplacement du fichier PDF de sortie&#xa0;:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>Les pages choisies pour ces fichiers PDF n&apos;en retiennent aucune (par exemple les pages paires d&apos;un fichier d&apos;une seule page). Veuillez modifier leurs paramètres de fusion&#xa0;:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>L&apos;ajout de fichiers PDF à la liste est en cours.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Voulez-vous arrêter l&apos;opération en cours&#xa0;?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>La liste ne contient aucun fichier PDF à retirer.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Aucun fichier PDF à retirer n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>La liste ne contient aucun fichier PDF à retirer.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Voulez-vous vraiment retirer tous les éléments de la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Veuillez sélectionner un élément de la liste pour définir ses paramètres de fusion.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Veuillez sélectionner des fichiers PDF valides à fusionner.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Veuillez sélectionner au moins deux fichiers PDF valides à fusionner.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Sélectionner le dossier où rechercher des fichiers PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Fichier chiffré</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Toutes les pages paires</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Toutes les pages impaires</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>La liste ne contient aucun élément à retirer.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Aucun élément à retirer n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Veuillez ajouter une plage de pages du fichier PDF pour poursuivre la fusion.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Veuillez sélectionner des pages du fichier PDF pour poursuivre la fusion.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>Vous allez appliquer ce paramètre à tous les fichiers PDF de la liste. Tous les paramètres
précédents seront abandonnés. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Veuillez patienter pendant la fusion des fichiers PDF.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Veuillez saisir le nom du fichier PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Veuillez saisir un nom de fichier PDF valide.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>Le mot de passe du fichier PDF de sortie ne peut pas contenir de guillemet droit (&quot;). Veuillez saisir un autre mot de passe.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>Le mot de passe du fichier PDF de sortie est trop long&#xa0;: il peut comporter au plus %1 octets (UTF-8). Veuillez saisir un mot de passe plus court.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>Le fichier est utilisé ou ouvert par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>La fusion des fichiers PDF est en cours. Voulez-vous l&apos;interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>Ajouter une page &amp;blanche après chaque fichier ayant un nombre impair de pages</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Pour que chaque fichier commence sur une page de droite en impression recto verso</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>La fusion des fichiers PDF a échoué.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Cliquez ou appuyez sur Échap pour fermer</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Aperçus des pages. Un clic ou Ctrl+Espace coche ou décoche une page&#xa0;; un double-clic ou Espace l&apos;affiche en grand&#xa0;; Ctrl avec la molette de la souris agrandit ou réduit les aperçus.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>Le fichier PDF sélectionné est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>Saisissez le mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>&amp;Masquer le mot de passe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>Mot de passe &amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>Utiliser «&#xa0;*&#xa0;» pour &amp;masquer les mots de passe</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RunTexts</name>
    <message>
        <source>%1 file already exist,Do you want to overwrite it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>Impossible d&apos;écrire des fichiers PDF dans le dossier %1 (%2). Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 est un dossier&#xa0;; un fichier PDF de sortie ne peut pas le remplacer.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 appartient à un autre utilisateur et ne peut pas être remplacé dans ce dossier.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 est le fichier PDF en cours de division&#xa0;; il ne peut pas être remplacé par un fichier de sortie.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>La division du fichier PDF n&apos;a pas pu se poursuivre&#xa0;: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>la description ne peut pas être écrite dans le dossier de travail</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>Nom du fichier PDF&#xa0;:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>Diviser un fichier PDF, étape 2 sur 4&#xa0;: informations sur le fichier</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informations sur le fichier PDF sélectionné</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Emplacement du fichier PDF&#xa0;:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Taille du fichier PDF&#xa0;:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Nombre de pages&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SplitOptionsPage</name>
    <message>
        <source>Select this option to split original PDF file into different page range where semicolon denotes separate output PDF files,comma extracts specified pages from the original PDF file,and hyphen denotes a page range.For example:
 4;8; = Create separate PDF files in which first PDF file contain only page number 4 and second PDF file contain only page number 8.
5,7; = Create a new PDF file which contains page number 5 and 7 of the original PDF file.
7; = Create PDF file which contain only page number 7 of the original PDF file.
1-9; = Create PDF file which contain 9 intial pages of the original PDF file.</source>
        <translation>Sélectionnez cette option pour diviser le fichier PDF d&apos;origine par plages de pages&#xa0;: un point-virgule sépare les fichiers PDF de sortie, une virgule extrait des pages précises du fichier PDF d&apos;origine et un trait d&apos;union indique une plage de pages. Exemples&#xa0;:
 4;8; = crée deux fichiers PDF distincts&#xa0;: le premier ne contient que la page 4, le second que la page 8.
5,7; = crée un fichier PDF contenant les pages 5 et 7 du fichier PDF d&apos;origine.
7; = crée un fichier PDF contenant uniquement la page 7 du fichier PDF d&apos;origine.
1-9; = crée un fichier PDF contenant les 9 premières pages du fichier PDF d&apos;origine.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Sélectionnez cette option pour diviser le fichier PDF d&apos;origine selon la taille indiquée en Ko. Par exemple, si le fichier PDF d&apos;origine fait 200&#xa0;Ko et que vous saisissez 50&#xa0;Ko, 4 fichiers PDF de 50&#xa0;Ko chacun seront créés.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Sélectionnez cette option pour diviser le fichier PDF d&apos;origine selon le nombre de pages indiqué. Par exemple, si vous saisissez 4, le fichier PDF d&apos;origine sera divisé en plusieurs fichiers PDF de 4 pages chacun.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Sélectionnez cette option pour créer un nouveau fichier PDF ne contenant que les pages paires du fichier PDF d&apos;origine.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Sélectionnez cette option pour créer un nouveau fichier PDF ne contenant que les pages impaires du fichier PDF d&apos;origine.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Sélectionnez cette option pour diviser le fichier PDF d&apos;origine à ses signets&#xa0;: un nouveau fichier PDF de sortie commence à chaque page vers laquelle pointe un signet du niveau choisi ou d&apos;un niveau supérieur, et porte le nom de ce signet. Par exemple, si le niveau 1 est choisi et que les signets «&#xa0;Introduction&#xa0;» et «&#xa0;Utilitaires&#xa0;» pointent vers les pages 3 et 9 d&apos;un fichier de 12 pages, 3 fichiers PDF contenant les pages 1-2, 3-8 et 9-12 seront créés&#xa0;: Split.0.pdf, Split.1 Introduction.pdf et Split.2 Utilitaires.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>Diviser un fichier PDF, étape 3 sur 4&#xa0;: mode de division</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Sélectionner les options de division du fichier PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>Diviser le fichier PDF par nombre de pa&amp;ges</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>Diviser le fichier PDF par &amp;taille (Ko)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>Diviser le fichier PDF par p&amp;lage de pages</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>Diviser le fichier PDF par pages pai&amp;res</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>Diviser le fichier PDF par pages i&amp;mpaires</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Aide du logiciel</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Cliquez sur «&#xa0;Suivant&#xa0;» pour continuer</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Aide sur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Split PDF file by bookmarks</source>
        <translation>Diviser le fichier PDF par signets</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Niveau de signet</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Niveau 1 (supérieur)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>La division du fichier PDF s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>La division du fichier PDF est terminée, mais ces fichiers PDF de sortie n&apos;ont pas pu être écrits&#xa0;: %1 et %2 autres.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>La division du fichier PDF est terminée, mais ces fichiers PDF de sortie n&apos;ont pas pu être écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>La division du fichier PDF a été arrêtée&#xa0;: %1 fichiers PDF de sortie sur %2 ont été écrits.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>La division du fichier PDF a été arrêtée&#xa0;: %1 fichiers PDF de sortie ont été écrits.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Division terminée&#xa0;: les fichiers PDF de sortie écrits</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Fichier PDF source&#xa0;:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Emplacement des fichiers PDF divisés&#xa0;:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Nombre total de fichiers PDF de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>Fichiers PDF de sortie</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>Dans %1&#xa0;; Entrée ou un double-clic ouvre un fichier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Noms des fichiers PDF divisés</translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Veuillez patienter pendant la division du fichier PDF…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Voulez-vous arrêter la division du fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>Diviser un fichier PDF, étape 4 sur 4&#xa0;: emplacement, description et mot de passe des fichiers de sortie</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Aide du logiciel</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Veuillez patienter pendant la division du fichier PDF.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Sélectionner le dossier de destination des fichiers PDF divisés</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Sélectionner le dossier où enregistrer les fichiers PDF de sortie</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Parcourir pour choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nom du fichier PDF de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Mot de passe des fichiers PDF de sortie</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Appliquer le mot de passe e&amp;xistant aux fichiers PDF de sortie</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>Ne pas appliquer de mot de pass&amp;e aux fichiers PDF de sortie</translation>
    </message>
    <message>
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>Appliquer un nou&amp;veau mot de passe aux fichiers PDF de sortie</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Veuillez patienter pendant l&apos;opération en cours…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Diviser</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Cliquez sur «&#xa0;Diviser&#xa0;» pour lancer la division du fichier PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Cliquez sur «&#xa0;Arrêter&#xa0;» pour arrêter la division du fichier PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Veuillez sélectionner un fichier PDF valide à diviser.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Veuillez ne déposer qu&apos;un seul fichier PDF à diviser.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>Diviser un fichier PDF, étape 1 sur 4&#xa0;: le fichier à diviser</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Sélectionner le fichier PDF à diviser</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>Sélectionner un f&amp;ichier</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Sélectionner le fichier PDF à diviser en plusieurs fichiers PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Veuillez saisir le nombre de pages selon lequel diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Veuillez saisir un nombre de pages supérieur à zéro pour diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>Le nombre de pages ne peut pas dépasser le nombre total de pages du fichier PDF.
Saisissez un nombre de pages valide pour diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Veuillez saisir la taille de fichier selon laquelle diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Veuillez saisir une taille de fichier supérieure à zéro pour diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>La taille indiquée dépasse celle du fichier. Veuillez saisir une taille valide pour diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Veuillez saisir une plage de pages pour diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Veuillez choisir le niveau de signet selon lequel diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Veuillez choisir un niveau de signet de 1 ou plus pour diviser le fichier PDF.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>Le fichier PDF ne contient aucun signet&#xa0;; il ne peut donc pas être divisé par signets.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Veuillez saisir le nom du fichier PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Veuillez saisir un nom de fichier PDF valide.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>Le fichier PDF source n&apos;est pas protégé par un mot de passe.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Veuillez saisir pour le fichier PDF de sortie un mot de passe sans guillemet droit (&quot;).</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Le mot de passe du fichier PDF source contient un guillemet droit (&quot;) et ne peut donc pas être appliqué aux fichiers PDF de sortie. Veuillez appliquer un nouveau mot de passe ou aucun.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>Le mot de passe du fichier PDF de sortie est trop long. Veuillez saisir un mot de passe d&apos;au plus %1 octets (autant de lettres simples et de chiffres, moins d&apos;autres caractères).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Le mot de passe du fichier PDF source dépasse %1 octets et ne peut pas être appliqué aux fichiers PDF de sortie. Veuillez appliquer un nouveau mot de passe ou aucun.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Accueil&#xa0;: diviser un fichier PDF ou fusionner des fichiers PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Choisissez comment traiter le fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>&amp;Diviser un fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>F&amp;usionner des fichiers PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Sélectionnez cette option pour diviser un gros fichier PDF en fichiers PDF plus petits, de différentes manières.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Sélectionnez cette option pour fusionner plusieurs documents PDF en un seul document PDF, en choisissant les plages et l&apos;ordre des pages.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Un fichier nécessaire à l&apos;exécution du logiciel est manquant. Veuillez réinstaller le logiciel.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Voulez-vous vraiment fermer l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Veuillez arrêter l&apos;opération en cours pour fermer l&apos;application.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Veuillez saisir un chemin de dossier valide pour enregistrer les fichiers PDF de sortie.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Veuillez saisir un mot de passe pour le fichier PDF de sortie.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>Le nom de ce fichier PDF n&apos;est pas un texte UTF-8&#xa0;; le logiciel ne peut donc pas l&apos;ouvrir sous ce nom. Veuillez renommer le fichier et réessayer.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Sélectionner le dossier où enregistrer le fichier PDF non protégé</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>L&apos;opération n&apos;a pas pu être menée à bien&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>A&amp;ccueil</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Cliquez sur «&#xa0;Accueil&#xa0;» pour revenir à la page d&apos;accueil</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Cliquez sur «&#xa0;Précédent&#xa0;» pour revenir à la page précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Site web du logiciel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>La page suivante ne peut pas être affichée&#xa0;: %1</translation>
    </message>
</context>
</TS>
