<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistenza:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Commerciale:</translation>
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
        <translation>L&apos;applicazione è già in esecuzione.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>Dividi e unisci file PDF</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Elaborazione in corso</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>D&amp;escrizione del file PDF</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Riduci a icona l&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Intervallo di pagine</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Guida di Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Fai clic su «Avanti» per continuare</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Fai clic su «Interrompi» per interrompere l&apos;unione dei file PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Seleziona i file PDF da unire e imposta l&apos;intervallo di pagine nelle impostazioni di unione.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Guida del programma</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>File PDF da unire</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Numero di file:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Attendi mentre i file vengono aggiunti all&apos;elenco…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Imposta intervallo di pagine</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Rimuovi file</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutti</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>Unisci file PDF, passaggio 2 di 2: posizione, descrizione e password del file unito</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Guida di Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Fai clic su «Indietro» per tornare alla pagina precedente</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Numero totale di file PDF da unire:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Aggiungi un segnalibro per ogni &amp;file</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Raggruppa i segnalibri di ogni file sotto un segnalibro con il nome del file</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Seleziona la cartella di destinazione del file PDF risultante</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Seleziona la cartella in cui salvare il file PDF risultante</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Sfoglia per scegliere la cartella di destinazione</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nome del file PDF risultante:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>Password utente (ric&amp;hiedi una password per aprire il documento)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Unisci</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Fai clic su «Unisci» per unire i documenti PDF in un unico documento PDF</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Interr&amp;ompi</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Fai clic su «Interrompi» per annullare l&apos;unione dei file PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Attendi il termine dell&apos;operazione in corso…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>file %1 di %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Impostazioni di unione del file PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>File PDF selezionato:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>Seleziona le pagine pari</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>Seleziona le pagine dispari</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>Applica questa impostazione a tutti i file PDF</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>Seleziona un intervallo di pagine</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Intervalli di pagine</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Dalla pagina</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Alla pagina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Aggiungi l&apos;intervallo di pagine all&apos;elenco</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Rimuovi l&apos;intervallo di pagine dall&apos;elenco</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>Seleziona pagine del file PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Inverti la selezione delle pagine nell&apos;elenco</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Deseleziona le pagine nell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Aggiungi file PDF all&apos;elenco per eseguire l&apos;operazione «%1».</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Sposta all&apos;inizio</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Sposta alla fine</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>L&apos;unione dei file PDF è stata completata. Posizione del file PDF risultante:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>Le pagine scelte per questi file PDF non ne includono nessuna (ad esempio le pagine pari di un file di una sola pagina). Modifica le loro impostazioni di unione:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>È in corso l&apos;aggiunta di file PDF all&apos;elenco.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Vuoi interrompere l&apos;operazione in corso?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>L&apos;elenco non contiene file PDF da rimuovere.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Nessun file PDF selezionato da rimuovere.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>L&apos;elenco non contiene file PDF da rimuovere.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Vuoi davvero rimuovere tutti gli elementi dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Seleziona un elemento dell&apos;elenco per definirne le impostazioni di unione.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Seleziona file PDF validi da unire.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Seleziona almeno due file PDF validi da unire.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Seleziona la cartella in cui cercare i file PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>File cifrato</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Tutte le pagine pari</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Tutte le pagine dispari</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>L&apos;elenco non contiene elementi da rimuovere.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Nessun elemento selezionato da rimuovere.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Aggiungi un intervallo di pagine del file PDF per proseguire con l&apos;unione.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Seleziona le pagine del file PDF per proseguire con l&apos;unione.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>Stai applicando questa impostazione a tutti i file PDF dell&apos;elenco. Tutte le impostazioni
precedenti verranno scartate. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Attendi mentre i file PDF vengono uniti.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Inserisci il nome del file PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Inserisci un nome valido per il file PDF.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>La password del file PDF risultante non può contenere virgolette doppie (&quot;). Inserisci un&apos;altra password.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>La password del file PDF risultante è troppo lunga: può contenere al massimo %1 byte (UTF-8). Inserisci una password più corta.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>Il file è in uso o aperto da un altro utente.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>È in corso l&apos;unione dei file PDF. Vuoi annullarla?</translation>
    </message>
    <message>
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>Aggiungi una pagina &amp;bianca dopo ogni file con un numero dispari di pagine</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>In modo che ogni file inizi su una pagina destra nella stampa fronte-retro</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Non è stato possibile unire i file PDF.</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Fai clic o premi Esc per chiudere</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Anteprime delle pagine. Un clic o Ctrl+Spazio seleziona o deseleziona una pagina; un doppio clic o Spazio la mostra ingrandita; Ctrl con la rotellina del mouse ingrandisce o riduce le anteprime.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>Il file PDF selezionato è protetto da password</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>Inserisci la &amp;password:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>&amp;Nascondi password</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>&amp;Password utente:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>&amp;Maschera le password con «*»</translation>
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
        <translation>Il file %1 esiste già. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>Impossibile scrivere file PDF nella cartella %1 (%2). Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 è una cartella; un file PDF risultante non può sostituirla.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 appartiene a un altro utente e non può essere sostituito in questa cartella.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 è il file PDF in corso di divisione; non può essere sostituito da un file risultante.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>Non è stato possibile proseguire la divisione del file PDF: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>la descrizione non può essere scritta nella cartella di lavoro</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>Nome del file PDF:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>Dividi un file PDF, passaggio 2 di 4: informazioni sul file</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informazioni sul file PDF selezionato</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Posizione del file PDF:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Dimensione del file PDF:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Numero di pagine:</translation>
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
        <translation>Seleziona questa opzione per dividere il file PDF originale per intervalli di pagine: il punto e virgola separa i file PDF risultanti, la virgola estrae singole pagine dal file PDF originale e il trattino indica un intervallo di pagine. Esempi:
 4;8; = crea due file PDF distinti: il primo contiene solo la pagina 4, il secondo solo la pagina 8.
5,7; = crea un file PDF con le pagine 5 e 7 del file PDF originale.
7; = crea un file PDF che contiene solo la pagina 7 del file PDF originale.
1-9; = crea un file PDF con le prime 9 pagine del file PDF originale.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Seleziona questa opzione per dividere il file PDF originale in base alla dimensione indicata in KB. Ad esempio, se il file PDF originale è di 200 KB e inserisci 50 KB, verranno creati 4 file PDF da 50 KB ciascuno.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Seleziona questa opzione per dividere il file PDF originale in base al numero di pagine indicato. Ad esempio, se inserisci 4, il file PDF originale verrà diviso in più file PDF di 4 pagine ciascuno.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Seleziona questa opzione per creare un nuovo file PDF che contenga solo le pagine pari del file PDF originale.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Seleziona questa opzione per creare un nuovo file PDF che contenga solo le pagine dispari del file PDF originale.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Seleziona questa opzione per dividere il file PDF originale in corrispondenza dei suoi segnalibri: un nuovo file PDF risultante inizia a ogni pagina a cui punta un segnalibro del livello scelto o di un livello superiore e prende il nome di quel segnalibro. Ad esempio, se è scelto il livello 1 e i segnalibri «Introduzione» e «Utilità» puntano alle pagine 3 e 9 di un file di 12 pagine, verranno creati 3 file PDF con le pagine 1-2, 3-8 e 9-12: Split.0.pdf, Split.1 Introduzione.pdf e Split.2 Utilità.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>Dividi un file PDF, passaggio 3 di 4: modalità di divisione</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Seleziona le opzioni di divisione del file PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>Dividi il file PDF per numero di &amp;pagine</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>Dividi il file PDF per di&amp;mensione (KB)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>Dividi il file PDF per interva&amp;llo di pagine</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>Dividi il file PDF per pagine pa&amp;ri</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>Dividi il file PDF per pagine di&amp;spari</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Guida del programma</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Fai clic su «Avanti» per continuare</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Guida su: %1</translation>
    </message>
    <message>
        <source>Split PDF file by bookmarks</source>
        <translation>Dividi il file PDF per segnalibri</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Livello dei segnalibri</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Livello 1 (principale)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>La divisione del file PDF è stata completata correttamente.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>La divisione del file PDF è stata completata, ma non è stato possibile scrivere questi file PDF risultanti: %1 e altri %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>La divisione del file PDF è stata completata, ma non è stato possibile scrivere questi file PDF risultanti: %1.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>La divisione del file PDF è stata interrotta: sono stati scritti %1 file PDF risultanti su %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>La divisione del file PDF è stata interrotta: sono stati scritti %1 file PDF risultanti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Divisione completata: i file PDF risultanti scritti</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>File PDF di origine:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Posizione dei file PDF divisi:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Numero totale di file PDF risultanti:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>File PDF risultanti</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>In %1; Invio o un doppio clic ne apre uno</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Nomi dei file PDF divisi</translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Attendi mentre il file PDF viene diviso…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Vuoi interrompere la divisione del file PDF?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>Dividi un file PDF, passaggio 4 di 4: posizione, descrizione e password dei file risultanti</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Guida del programma</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Attendi mentre il file PDF viene diviso.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Seleziona la cartella di destinazione dei file PDF divisi</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Seleziona la cartella in cui salvare i file PDF risultanti</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Sfoglia per scegliere la cartella di destinazione</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nome del file PDF risultante:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Password dei file PDF risultanti</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Applica la password esis&amp;tente ai file PDF risultanti</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>Nessuna pass&amp;word per i file PDF risultanti</translation>
    </message>
    <message>
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>Applica una nuova passwo&amp;rd ai file PDF risultanti</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Attendi il termine dell&apos;operazione in corso…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>Di&amp;vidi</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Fai clic su «Dividi» per avviare la divisione del file PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Interr&amp;ompi</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Fai clic su «Interrompi» per interrompere la divisione del file PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Seleziona un file PDF valido da dividere.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Trascina un solo file PDF da dividere.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>Dividi un file PDF, passaggio 1 di 4: il file da dividere</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Seleziona il file PDF da dividere</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>&amp;Seleziona file</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Seleziona il file PDF da dividere in più file PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Inserisci il numero di pagine in base al quale dividere il file PDF.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Inserisci un numero di pagine maggiore di zero per dividere il file PDF.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>Il numero di pagine non può essere maggiore del numero totale di pagine del file PDF.
Inserisci un numero di pagine valido per dividere il file PDF.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Inserisci la dimensione in base alla quale dividere il file PDF.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Inserisci una dimensione maggiore di zero per dividere il file PDF.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>La dimensione è maggiore di quella del file. Inserisci una dimensione valida per dividere il file PDF.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Inserisci un intervallo di pagine per dividere il file PDF.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Scegli il livello dei segnalibri in base al quale dividere il file PDF.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Scegli un livello dei segnalibri pari a 1 o superiore per dividere il file PDF.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>Il file PDF non ha segnalibri, quindi non può essere diviso per segnalibri.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Inserisci il nome del file PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Inserisci un nome valido per il file PDF.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>Il file PDF di origine non è protetto da password.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Inserisci per il file PDF risultante una password senza virgolette doppie (&quot;).</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>La password del file PDF di origine contiene virgolette doppie (&quot;), quindi non può essere applicata ai file PDF risultanti. Applica una nuova password o nessuna password.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>La password del file PDF risultante è troppo lunga. Inserisci una password di al massimo %1 byte (altrettante lettere semplici e cifre, meno caratteri di altro tipo).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>La password del file PDF di origine supera i %1 byte e non può essere applicata ai file PDF risultanti. Applica una nuova password o nessuna password.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Inizio: dividi un file PDF o unisci file PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Scegli come elaborare il file PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>&amp;Dividi un file PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>&amp;Unisci file PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Seleziona questa opzione per dividere un file PDF di grandi dimensioni in file PDF più piccoli in vari modi.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Seleziona questa opzione per unire più documenti PDF in un unico documento PDF, scegliendo l&apos;intervallo e l&apos;ordine delle pagine.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Manca un file necessario per eseguire il programma. Reinstalla il programma.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Vuoi davvero chiudere l&apos;applicazione?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Interrompi l&apos;operazione in corso per chiudere l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Inserisci un percorso di cartella valido per salvare i file PDF risultanti.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Inserisci una password per il file PDF risultante.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>Il nome di questo file PDF non è testo UTF-8, quindi il programma non può aprirlo con quel nome. Rinomina il file e riprova.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Seleziona la cartella in cui salvare il file PDF non protetto</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>Non è stato possibile completare l&apos;operazione: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Inizio</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Fai clic su «Inizio» per tornare alla pagina iniziale</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Fai clic su «Indietro» per tornare alla pagina precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Sito web del programma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>Impossibile mostrare la pagina successiva: %1</translation>
    </message>
</context>
</TS>
