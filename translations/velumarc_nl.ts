<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Ondersteuning:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Verkoop:</translation>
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
        <translation>De toepassing is al gestart.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>PDF-bestanden splitsen en samenvoegen</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Beschr&amp;ijving van het PDF-bestand</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>De toepassing minimaliseren</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Paginabereik</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Help voor Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Klik op ‘Volgende’ om verder te gaan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Klik op ‘Stoppen’ om het samenvoegen van de PDF-bestanden te stoppen.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Selecteer de samen te voegen PDF-bestanden en stel het paginabereik in via de samenvoeginstellingen.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Help voor het programma</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Samen te voegen PDF-bestanden</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Aantal bestanden:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Even geduld, het bestand wordt aan de lijst toegevoegd…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Paginabereik instellen</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>PDF-bestanden samenvoegen, stap 2 van 2: locatie, beschrijving en wachtwoord van het samengevoegde bestand</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Help voor Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Klik op ‘Terug’ om naar de vorige pagina te gaan</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Totaal aantal samen te voegen PDF-bestanden:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Voor elk bestand een bl&amp;adwijzer toevoegen</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Plaatst de bladwijzers van elk bestand onder één bladwijzer met de naam van het bestand</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Selecteer de doelmap voor het PDF-uitvoerbestand</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Map selecteren waarin het PDF-uitvoerbestand wordt opgeslagen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Bladeren naar de doelmap</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Naam van het PDF-uitvoerbestand:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>Gebruikers&amp;wachtwoord (een wachtwoord vereisen om het document te openen)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Samenvoegen</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Klik op ‘Samenvoegen’ om de PDF-documenten tot één PDF-document samen te voegen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;oppen</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Klik op ‘Stoppen’ om het samenvoegen van de PDF-bestanden af te breken.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Even geduld, het proces is bezig…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>bestand %1 van %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Samenvoeginstellingen van het PDF-bestand</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Geselecteerd PDF-bestand:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle pagina&apos;s</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>Even pagina&apos;s selecteren</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>Oneven pagina&apos;s selecteren</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>Deze instelling op alle PDF-bestanden toepassen</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>Paginabereik selecteren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot en met:</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Paginabereiken</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Van pagina</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Tot en met pagina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Paginabereik aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Paginabereik uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>Pagina&apos;s van het PDF-bestand selecteren</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Selectie omkeren</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>De paginaselectie in de lijst omkeren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>De pagina&apos;s in de lijst deselecteren</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Voeg PDF-bestanden aan de lijst toe om ‘%1’ uit te voeren.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Naar het begin verplaatsen</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Naar het einde verplaatsen</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>Het samenvoegen van de PDF-bestanden is voltooid. Locatie van het PDF-uitvoerbestand:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>De voor deze PDF-bestanden gekozen pagina&apos;s omvatten geen enkele van hun pagina&apos;s (bijvoorbeeld de even pagina&apos;s van een bestand met één pagina). Wijzig hun samenvoeginstellingen:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>Er worden PDF-bestanden aan de lijst toegevoegd.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Wilt u het lopende proces stoppen?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>Er staan geen PDF-bestanden in de lijst om te verwijderen.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Er zijn geen PDF-bestanden geselecteerd om te verwijderen.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>Er staat geen PDF-bestand in de lijst om te verwijderen.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Weet u zeker dat u alle items uit de lijst wilt verwijderen?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Selecteer een item in de lijst om de samenvoeginstellingen van het PDF-bestand in te stellen.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Selecteer geldige PDF-bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Selecteer ten minste twee geldige PDF-bestanden om samen te voegen.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Selecteer de map waarin naar PDF-bestanden wordt gezocht</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Versleuteld bestand</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle pagina&apos;s</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Alle even pagina&apos;s</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Alle oneven pagina&apos;s</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>Er staat geen item in de lijst om te verwijderen.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Er zijn geen items geselecteerd om te verwijderen.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Voeg een paginabereik van het PDF-bestand toe om verder te gaan met samenvoegen.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Selecteer pagina&apos;s van het PDF-bestand om verder te gaan met samenvoegen.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>U past deze instelling toe op alle PDF-bestanden in de lijst. Alle eerdere
instellingen worden verworpen. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Even geduld, de PDF-bestanden worden samengevoegd.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Voer de naam van het PDF-bestand in.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Voer een geldige naam voor het PDF-bestand in.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>Het wachtwoord voor het PDF-uitvoerbestand mag geen dubbel aanhalingsteken (&quot;) bevatten. Voer een ander wachtwoord in.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>Het wachtwoord voor het PDF-uitvoerbestand is te lang: het mag hoogstens %1 bytes (UTF-8) bevatten. Voer een korter wachtwoord in.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>Het bestand wordt gebruikt of is geopend door een andere gebruiker.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>De PDF-bestanden worden samengevoegd. Wilt u het samenvoegen annuleren?</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>Een &amp;lege pagina toevoegen na elk bestand met een oneven aantal pagina&apos;s</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Zodat elk bestand bij dubbelzijdig afdrukken op een rechterpagina begint</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>De PDF-bestanden konden niet worden samengevoegd.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Klik of druk op Esc om te sluiten</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Afbeeldingen van de pagina&apos;s. Een klik of Ctrl+Spatie vinkt een pagina aan of uit; een dubbelklik of Spatie toont de pagina groot; Ctrl met het muiswiel maakt de afbeeldingen groter of kleiner.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>Het geselecteerde PDF-bestand is met een wachtwoord beveiligd</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>&amp;Wachtwoord invoeren:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>Wachtwoord &amp;verbergen</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>&amp;Gebruikerswachtwoord:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>Wachtwoord &amp;maskeren met &apos; * &apos;</translation>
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
        <translation>Het bestand %1 bestaat al. Wilt u het overschrijven?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>In de map %1 kunnen geen PDF-bestanden worden geschreven (%2). Kies een andere map.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 is een map; een PDF-uitvoerbestand kan deze niet vervangen.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 is van een andere gebruiker en kan in deze map niet worden vervangen.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 is het PDF-bestand dat wordt gesplitst; het kan niet door een uitvoerbestand worden vervangen.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>Het splitsen van het PDF-bestand kon niet worden voortgezet: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>de beschrijving kan niet in de werkmap worden geschreven</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>Naam van het PDF-bestand:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>PDF-bestand splitsen, stap 2 van 4: over het te splitsen bestand</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informatie over het geselecteerde PDF-bestand</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Locatie van het PDF-bestand:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Grootte van het PDF-bestand:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Aantal pagina&apos;s:</translation>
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
        <translation>Kies deze optie om het oorspronkelijke PDF-bestand op paginabereiken te splitsen: een puntkomma scheidt de PDF-uitvoerbestanden, een komma neemt losse pagina&apos;s uit het oorspronkelijke PDF-bestand en een koppelteken geeft een paginabereik aan. Voorbeelden:
 4;8; = Maakt twee PDF-bestanden: het eerste bevat alleen pagina 4, het tweede alleen pagina 8.
5,7; = Maakt een PDF-bestand met de pagina&apos;s 5 en 7 van het oorspronkelijke PDF-bestand.
7; = Maakt een PDF-bestand dat alleen pagina 7 van het oorspronkelijke PDF-bestand bevat.
1-9; = Maakt een PDF-bestand met de eerste 9 pagina&apos;s van het oorspronkelijke PDF-bestand.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Kies deze optie om het oorspronkelijke PDF-bestand te splitsen in PDF-uitvoerbestanden van de opgegeven grootte in KB. Is het oorspronkelijke PDF-bestand bijvoorbeeld 200 KB groot en voert u 50 KB in, dan worden 4 PDF-bestanden van elk 50 KB gemaakt.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Kies deze optie om het oorspronkelijke PDF-bestand te splitsen op het opgegeven aantal pagina&apos;s. Voert u bijvoorbeeld 4 in, dan wordt het oorspronkelijke PDF-bestand gesplitst in meerdere PDF-bestanden van elk 4 pagina&apos;s.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Kies deze optie om een nieuw PDF-bestand te maken dat alleen de even pagina&apos;s van het oorspronkelijke PDF-bestand bevat.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Kies deze optie om een nieuw PDF-bestand te maken dat alleen de oneven pagina&apos;s van het oorspronkelijke PDF-bestand bevat.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Kies deze optie om het oorspronkelijke PDF-bestand bij zijn bladwijzers te splitsen: bij elke pagina waarnaar een bladwijzer van het gekozen of een hoger niveau verwijst, begint een nieuw PDF-uitvoerbestand, dat naar die bladwijzer wordt genoemd. Is bijvoorbeeld niveau 1 gekozen en verwijzen de bladwijzers ‘Inleiding’ en ‘Hulpmiddelen’ naar de pagina&apos;s 3 en 9 van een bestand van 12 pagina&apos;s, dan worden 3 PDF-bestanden met de pagina&apos;s 1-2, 3-8 en 9-12 gemaakt: Split.0.pdf, Split.1 Inleiding.pdf en Split.2 Hulpmiddelen.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>PDF-bestand splitsen, stap 3 van 4: hoe te splitsen</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Kies hoe het PDF-bestand wordt gesplitst</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>PDF-bestand splitsen op &amp;aantal pagina&apos;s</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>PDF-bestand splitsen op &amp;grootte (KB)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>PDF-bestand splitsen op paginabe&amp;reik</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>PDF-bestand splitsen in &amp;even pagina&apos;s</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>PDF-bestand splitsen in &amp;oneven pagina&apos;s</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Help voor het programma</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Klik op ‘Volgende’ om verder te gaan…</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Help bij: %1</translation>
    </message>
    <message>
        <source>Split PDF file by bookmarks</source>
        <translation>PDF-bestand splitsen op bladwijzers</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Bladwijzerniveau</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Niveau 1 (hoogste)</translation>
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
        <translation>Het PDF-bestand is met succes gesplitst.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>Het PDF-bestand is gesplitst, maar deze PDF-uitvoerbestanden konden niet worden geschreven: %1 en nog %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>Het PDF-bestand is gesplitst, maar deze PDF-uitvoerbestanden konden niet worden geschreven: %1.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>Het splitsen van het PDF-bestand is gestopt. Geschreven PDF-uitvoerbestanden: %1 van %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>Het splitsen van het PDF-bestand is gestopt. Geschreven PDF-uitvoerbestanden: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Splitsen voltooid: de geschreven PDF-uitvoerbestanden</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Bron-PDF-bestand:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Locatie van de gesplitste PDF-bestanden:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Totaal aantal PDF-uitvoerbestanden:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>PDF-uitvoerbestanden</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>In %1; Enter of een dubbelklik opent een bestand</translation>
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
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Namen van de gesplitste PDF-bestanden</translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Even geduld, het PDF-bestand wordt gesplitst…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Wilt u het splitsen van het PDF-bestand stoppen?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>PDF-bestand splitsen, stap 4 van 4: locatie, beschrijving en wachtwoord van de uitvoerbestanden</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Help voor het programma</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Even geduld, het PDF-bestand wordt gesplitst.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Selecteer de doelmap voor de gesplitste PDF-bestanden</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Doelmap voor de PDF-uitvoerbestanden selecteren</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Bladeren naar de doelmap</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Naam van het PDF-uitvoerbestand:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Wachtwoord voor de PDF-uitvoerbestanden</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Bestaand wachtwoord overn&amp;emen voor de PDF-uitvoerbestanden</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>Geen wacht&amp;woord voor de PDF-uitvoerbestanden</translation>
    </message>
    <message>
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>Nieuw wachtwoo&amp;rd instellen voor de PDF-uitvoerbestanden</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Even geduld, het proces is bezig…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Splitsen</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Klik op ‘Splitsen’ om het splitsen van het PDF-bestand te starten.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;oppen</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Klik op ‘Stoppen’ om het splitsen van het PDF-bestand te stoppen.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Selecteer een geldig PDF-bestand om te splitsen.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Zet slechts één PDF-bestand neer om te splitsen.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>PDF-bestand splitsen, stap 1 van 4: het te splitsen bestand</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Te splitsen PDF-bestand selecteren</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>Bestand &amp;selecteren</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Het PDF-bestand selecteren dat in meerdere PDF-bestanden wordt gesplitst</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Voer het aantal pagina&apos;s in waarop het PDF-bestand moet worden gesplitst.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Voer een aantal pagina&apos;s groter dan nul in om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>Het aantal pagina&apos;s kan niet groter zijn dan het totale aantal pagina&apos;s van het PDF-bestand.
Voer een geldig aantal pagina&apos;s in om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Voer de bestandsgrootte in waarop het PDF-bestand moet worden gesplitst.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Voer een bestandsgrootte groter dan nul in om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>De grootte is groter dan de bestandsgrootte. Voer een geldige grootte in om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Voer een paginabereik in om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Kies het bladwijzerniveau om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Kies een bladwijzerniveau van 1 of hoger om het PDF-bestand te splitsen.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>Het PDF-bestand heeft geen bladwijzers en kan dus niet op bladwijzers worden gesplitst.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Voer de naam van het PDF-bestand in.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Voer een geldige naam voor het PDF-bestand in.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>Het bron-PDF-bestand is niet met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Voer voor het PDF-uitvoerbestand een wachtwoord zonder dubbele aanhalingstekens (&quot;) in.</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Het wachtwoord van het bron-PDF-bestand bevat een dubbel aanhalingsteken (&quot;), waardoor het niet op de PDF-uitvoerbestanden kan worden toegepast. Stel een nieuw wachtwoord in of kies voor geen wachtwoord.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>Het wachtwoord voor het PDF-uitvoerbestand is te lang. Voer een wachtwoord van hoogstens %1 bytes in (evenveel gewone letters en cijfers, minder andere tekens).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Het wachtwoord van het bron-PDF-bestand is langer dan %1 bytes en kan niet op de PDF-uitvoerbestanden worden toegepast. Stel een nieuw wachtwoord in of kies voor geen wachtwoord.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Start: een PDF-bestand splitsen of PDF-bestanden samenvoegen</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Kies hoe het PDF-bestand moet worden verwerkt</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>PDF-bestand &amp;splitsen</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>PDF-bestanden s&amp;amenvoegen</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Kies deze optie om een groot PDF-bestand op verschillende manieren in kleinere PDF-bestanden te splitsen.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Kies deze optie om meerdere PDF-documenten met paginabereik en paginavolgorde tot één PDF-document samen te voegen.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Er ontbreekt een bestand dat nodig is om het programma uit te voeren. Installeer het programma opnieuw.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Weet u zeker dat u de toepassing wilt afsluiten?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Stop het lopende proces om de toepassing af te sluiten.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Voer een geldig mappad in om de PDF-uitvoerbestanden op te slaan.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Voer een wachtwoord in voor het PDF-uitvoerbestand.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>De naam van dit PDF-bestand is geen UTF-8-tekst, daarom kan het programma het niet onder deze naam openen. Wijzig de naam van het bestand en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Selecteer de doelmap voor het onbeveiligde PDF-bestand</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>De bewerking kon niet worden voltooid: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Beginpagina</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Klik op ‘Beginpagina’ om naar de beginpagina van het programma te gaan</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Klik op ‘Terug’ om naar de vorige pagina te gaan</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sl&amp;uiten</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>De toepassing afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Website van het programma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>De volgende pagina kan niet worden getoond: %1</translation>
    </message>
</context>
</TS>
