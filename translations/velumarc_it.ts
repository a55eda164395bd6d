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
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>%1  v%2.%3</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>Il documento della guida è disponibile solo in inglese.</translation>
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
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>manca il nome di un&apos;opzione prima di «=»</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split accetta un solo file PDF; ne è stato indicato un secondo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 richiede un nome; un nome vuoto non indica nulla</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 è stato indicato due volte</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>scegli un solo modo di divisione: --pages, --size, --ranges, --bookmarks, --even o --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: le password non sono mai accettate come argomenti (sarebbero visibili nell&apos;elenco dei processi); indica --password-file PATH per la password del risultato e --input-password-file PATH per gli input protetti (PATH - legge lo standard input)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 non è un&apos;opzione di %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info richiede almeno un file PDF</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split richiede il file PDF da dividere</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>scegli come dividere: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even o --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name accetta un nome di file, non un percorso: non contiene «/» (indica la cartella con -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password e --password-file non possono essere indicati insieme</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge richiede i file PDF da unire</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description non lascia spazio a --title, --author, --subject o --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file e --input-password-file non possono leggere entrambi lo standard input</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages accetta un numero intero di pagine, solo in cifre</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size accetta una dimensione in KB, in cifre con al massimo un punto decimale («250», «1.5»)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges accetta gruppi di pagine, ciascuno terminato da «;»: pagine unite da «,» e intervalli FIRST-LAST, in cifre («1-3;5,7;»); ogni gruppo indica una pagina</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks accetta un livello della struttura dei segnalibri, solo in cifre</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>è necessario un comando: info, split o merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>non esiste un comando con questo nome; i comandi sono info, split e merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>il comando va indicato per primo: info, split o merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (vedi %2)</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>  --input-password-file PATH
                      passwords for protected input files, one per line, each
                      tried on every input that asks for one (- reads standard
                      input); without it a password is asked for on the
                      terminal, and without a terminal the run stops
  -q, --quiet         no progress and no list of the files written
  -v, --verbose       say what is done, step by step, on standard error
  -h, --help          show this help
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>  --input-password-file PATH
                      password dei file di input protetti, una per riga,
                      ciascuna provata su ogni input che ne chieda una (-
                      legge lo standard input); senza questa opzione la
                      password viene chiesta sul terminale e, senza
                      terminale, l&apos;esecuzione si interrompe
  -q, --quiet         nessun avanzamento e nessun elenco dei file scritti
  -v, --verbose       indica cosa viene fatto, passo per passo, sullo
                      standard error
  -h, --help          mostra questo aiuto
</translation>
    </message>
    <message>
        <source>  --title TEXT, --author TEXT, --subject TEXT, --keywords TEXT
                      the outputs&apos; description; fields not given keep
                      %1
  --no-description    write no description into the outputs
  --overwrite         replace existing outputs; without it the run stops before
                      writing anything when an output exists already
</source>
        <extracomment>%1 is what the fields keep. Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>  --title TEXT, --author TEXT, --subject TEXT, --keywords TEXT
                      la descrizione dei file risultanti; valore dei campi
                      non indicati:
                      %1
  --no-description    non scrive alcuna descrizione nei file risultanti
  --overwrite         sostituisce i file risultanti esistenti; senza questa
                      opzione l&apos;esecuzione si interrompe prima di scrivere
                      qualsiasi cosa se un file risultante esiste già
</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli info [options] FILE...

Shows the page count, size, encryption state, Title, Author, Subject and
Keywords of each PDF file. A damaged file is read through the copy the
page engine repairs, and says so.

Options:
  --json              one JSON array with an object for each file
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>Uso: velumarc-cli info [opzioni] FILE...

Mostra il numero di pagine, la dimensione, lo stato della cifratura, il
titolo, l&apos;autore, l&apos;oggetto e le parole chiave di ogni file PDF. Un file
danneggiato viene letto tramite la copia riparata dal motore delle pagine,
e lo segnala.

Opzioni:
  --json              un array JSON con un oggetto per ogni file
</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                --bookmarks LEVEL | --even | --odd)
                                [options]

Splits one PDF file into several, as the wizard&apos;s split does.

How to split (one of):
  --pages N           outputs of N pages each, the last one with the rest
                      (N in digits)
  --size KB           outputs of about KB kilobytes each (in digits, with
                      at most one decimal point)
  --ranges TEXT       one output per group of TEXT: groups end in &apos;;&apos;,
                      pages of a group are joined by &apos;,&apos;, a span is
                      FIRST-LAST (&quot;4;8;&quot;: two outputs, page 4 and page 8;
                      &quot;1-3;5,7;&quot;: pages 1 to 3, then pages 5 and 7)
  --bookmarks LEVEL   a new output at every page a bookmark of LEVEL or
                      above leads to (1 is the top level); pages before
                      the first such page make an output of their own;
                      each output is named after its bookmark:
                      Split.0.pdf, Split.1 Introduction.pdf, ...
  --even, --odd       one output with the even or the odd pages

Options:
  -o, --output-folder FOLDER
                      where the outputs go (default: the current folder)
  --name NAME         the output name, without &quot;/&quot; (default: Split.pdf);
                      numbered outputs are NAME without &quot;.pdf&quot;, a dot,
                      the index from 0 and &quot;.pdf&quot;: Split.0.pdf,
                      Split.1.pdf, ...
  --keep-password     protect the outputs with the password that opened
                      FILE
  --password-file PATH
                      protect the outputs with the password on the first
                      line of PATH, exactly as it stands (- reads
                      standard input); without either option the
                      outputs get no password
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>Uso: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                              --bookmarks LEVEL | --even | --odd)
                              [opzioni]

Divide un file PDF in più file, come fa la divisione della procedura guidata.

Modo di divisione (uno solo):
  --pages N           file di N pagine ciascuno, l&apos;ultimo con le restanti
                      (N in cifre)
  --size KB           file di circa KB kilobyte ciascuno (in cifre, con al
                      massimo un punto decimale)
  --ranges TEXT       un file per ogni gruppo di TEXT: i gruppi terminano con
                      «;», le pagine di un gruppo sono unite da «,», un
                      intervallo è FIRST-LAST («4;8;»: due file, pagina 4 e
                      pagina 8; «1-3;5,7;»: pagine da 1 a 3, poi pagine 5 e
                      7)
  --bookmarks LEVEL   un nuovo file a ogni pagina a cui porta un segnalibro
                      di livello LEVEL o superiore (1 è il livello più alto);
                      le pagine prima della prima di queste formano un file a
                      sé; ogni file prende il nome del suo segnalibro:
                      Split.0.pdf, Split.1 Introduction.pdf, ...
  --even, --odd       un file con le pagine pari o con quelle dispari

Opzioni:
  -o, --output-folder FOLDER
                      dove vanno i file risultanti (predefinito: la cartella
                      corrente)
  --name NAME         il nome del risultato, senza «/» (predefinito:
                      Split.pdf); i file numerati si chiamano NAME senza
                      «.pdf», un punto, l&apos;indice contato da 0 e «.pdf»:
                      Split.0.pdf, Split.1.pdf, ...
  --keep-password     protegge i file risultanti con la password che ha
                      aperto FILE
  --password-file PATH
                      protegge i file risultanti con la password sulla prima
                      riga di PATH, esattamente com&apos;è (- legge lo standard
                      input); senza nessuna delle due opzioni i file
                      risultanti non hanno password
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>quello del file di origine</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli merge [options] ITEM...

Merges PDF files into one, in the order given, as the wizard&apos;s merge does.
An ITEM is FILE, or FILE:CHOICE for some of its pages:
  FILE:even, FILE:odd  the even or the odd pages
  FILE:1-3;7-9;        page ranges, each ending in &apos;;&apos; (a range may go down)
  FILE:2,4,5,          single pages, each ending in &apos;,&apos;
Quote an ITEM holding &apos;;&apos; from the shell. A FILE given twice is merged twice.

Options:
  --folder FOLDER     add the PDF files found in FOLDER and below it, in
                      name order with numbers as numbers (Split.2.pdf
                      before Split.10.pdf), at this place of the list
                      (a file already listed is not added again)
  -o, --output FILE   the merged file (default: Merge.pdf in the current
                      folder)
  --bookmarks         a bookmark for each file, named after it, over its
                      pages; the files&apos; own bookmarks go beneath it
  --blank-after-odd   a blank page after each file whose chosen pages are
                      odd in number, of the size and rotation of its last
                      one, so that every file starts on an odd page
  --password-file PATH
                      protect the output with the password on the first
                      line of PATH, exactly as it stands (- reads
                      standard input)
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>Uso: velumarc-cli merge [opzioni] ITEM...

Unisce file PDF in uno solo, nell&apos;ordine indicato, come fa l&apos;unione della
procedura guidata. Un ITEM è FILE, oppure FILE:CHOICE per alcune delle sue
pagine:
  FILE:even, FILE:odd  le pagine pari o quelle dispari
  FILE:1-3;7-9;        intervalli di pagine, ciascuno terminato da «;» (un
                       intervallo può andare all&apos;indietro)
  FILE:2,4,5,          pagine singole, ciascuna terminata da «,»
Racchiudi tra virgolette per la shell un ITEM che contiene «;». Un FILE indicato
due volte viene unito due volte.

Opzioni:
  --folder FOLDER     aggiunge i file PDF trovati in FOLDER e nelle cartelle
                      sottostanti, in ordine di nome con i numeri confrontati
                      come numeri (Split.2.pdf prima di Split.10.pdf), in
                      questo punto dell&apos;elenco (un file già presente non
                      viene aggiunto di nuovo)
  -o, --output FILE   il file unito (predefinito: Merge.pdf nella cartella
                      corrente)
  --bookmarks         un segnalibro per ogni file, con il suo nome, sopra le
                      sue pagine; i segnalibri propri dei file vanno sotto
  --blank-after-odd   una pagina bianca dopo ogni file il cui numero di pagine
                      scelte è dispari, delle dimensioni e dell&apos;orientamento
                      della sua ultima pagina, così che ogni file inizi su
                      una pagina dispari
  --password-file PATH
                      protegge il file risultante con la password sulla
                      prima riga di PATH, esattamente com&apos;è (- legge lo
                      standard input)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>nessuno, perché l&apos;unione scrive una descrizione
                      solo se è indicata una di queste opzioni</translation>
    </message>
    <message>
        <source>Usage: velumarc-cli COMMAND [options] ...

Splits and merges PDF files from a shell, with the rules of the Velumarc wizard.

Commands:
  info FILE...        page count, size, encryption and description of PDF files
  split FILE MODE     split one PDF file into several: by pages, by size, by
                      page ranges, by bookmarks, or into its even or odd pages
  merge ITEM...       merge PDF files, each with the pages chosen for it

Run &apos;velumarc-cli COMMAND --help&apos; for the options of a command.

Options:
  --version           show the version
  -h, --help          show this help

Passwords are never given as arguments: see --password-file and
--input-password-file. Ctrl+C stops a run after the step in progress; a second
Ctrl+C stops it at once, leaving no unfinished file.

Exit status: 0 done, 1 the work failed, 2 the command line is wrong,
130 stopped by Ctrl+C.
</source>
        <extracomment>Keep the options, the words in capitals (FILE, PATH) and the columns: descriptions start at the 23rd column, lines end by the 80th.</extracomment>
        <translation>Uso: velumarc-cli COMMAND [opzioni] ...

Divide e unisce file PDF da una shell, con le regole della procedura guidata
di Velumarc.

Comandi:
  info FILE...        numero di pagine, dimensione, cifratura e descrizione
                      di file PDF
  split FILE MODE     divide un file PDF in più file: per pagine, per
                      dimensione, per intervalli di pagine, per segnalibri,
                      o nelle sue pagine pari o dispari
  merge ITEM...       unisce file PDF, ciascuno con le pagine scelte per esso

Esegui «velumarc-cli COMMAND --help» per le opzioni di un comando.

Opzioni:
  --version           mostra la versione
  -h, --help          mostra questo aiuto

Le password non vengono mai indicate come argomenti: vedi --password-file e
--input-password-file. Ctrl+C interrompe un&apos;esecuzione dopo il passo in corso;
un secondo Ctrl+C la interrompe subito, senza lasciare file incompleti.

Stato di uscita: 0 fatto, 1 il lavoro non è riuscito, 2 la riga di comando è
errata, 130 interrotto da Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>cifrato, si apre senza password</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>protetto da una password utente</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifratura</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Riparato</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>sì: il file è danneggiato ed è stato letto tramite la copia riparata dal motore delle pagine</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lettura di %1</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>interruzione dopo il passo in corso (premi di nuovo Ctrl+C per interrompere subito)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>interrotto subito; il file risultante incompleto è stato rimosso</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: questo argomento non è testo UTF-8; come nome cambierebbe attraversando il programma e indicherebbe un altro file, o nessuno (rinomina il file, ad esempio con convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: il nome della cartella corrente non è testo UTF-8, quindi i nomi al suo interno cambierebbero attraversando il programma; indica percorsi completi o esegui il comando da un&apos;altra cartella</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Lettura del file %1: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lettura di %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (pagine «%2»)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>nessuna cartella con questo nome in cui cercare</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>ricerca in %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>il file risultante esiste già; non è stato scritto nulla (indica --overwrite per sostituirlo)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>le pagine scelte non includono nessuna pagina del file (ad esempio le pagine pari di un file di una sola pagina)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Unione</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>Unione di %n file</numerusform>
            <numerusform>Unione di %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>interrotto: %1 non è stato scritto</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>interrotto durante l&apos;attesa</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>contiene più di %1 byte; un file di password contiene una password per riga, ciascuna di al massimo %2 byte</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>la sua prima riga</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la riga %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 supera i %2 byte, la password più lunga che un file PDF accetta</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 contiene un byte nullo, che nessuna password può contenere</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 non è testo UTF-8; le password vengono lette come UTF-8</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>il testo digitato non è testo UTF-8, o contiene un byte nullo, e non può essere usato come password</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>impossibile leggere il file di password: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Nuova password per il risultato: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>La nuova password, ancora una volta: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>non è stata digitata alcuna password per il risultato</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>le due password digitate non coincidono</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>lo standard input</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: aperto con una password indicata in precedenza</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Password di %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>questa password non apre il file</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>non è stato possibile provare la password sul file</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>interrotto durante la prova delle sue password</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>nessuna delle password di %1 lo apre</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>il file richiede una password; indicala con --input-password-file PATH (nessun terminale su cui chiederla)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>interrotto durante la richiesta della sua password</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>il file richiede una password; nessuna di quelle indicate lo apre</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>scrittura di %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>unione di %n file</numerusform>
            <numerusform>unione di %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: unione di %n file</numerusform>
            <numerusform>%1: unione di %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pagine</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: scrittura di %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>impossibile aprire il file</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>il file è cifrato e non è stato possibile farne una copia non protetta da dividere</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (e %n altro simile)</numerusform>
            <numerusform> (e altri %n simili)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>un file risultante di questa divisione esiste già%1; non è stato scritto nulla (indica --overwrite per sostituire)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (e %n altro file risultante che questa divisione può scrivere)</numerusform>
            <numerusform> (e altri %n file risultanti che questa divisione può scrivere)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>non scritto: il motore delle pagine non ha scritto nulla</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>non scritto: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>è comparso durante la divisione e non è stato sostituito</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>interrotto: %n file risultante scritto</numerusform>
            <numerusform>interrotto: %n file risultanti scritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n file risultante scritto</numerusform>
            <numerusform>%n file risultanti scritti</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lettura di %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 pagine, %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Divisione</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>D&amp;escrizione del file PDF</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Tito&amp;lo:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>Au&amp;tore:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>O&amp;ggetto:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>Parole c&amp;hiave:</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Velumarc</source>
        <extracomment>The program&apos;s name: keep it unless the language writes it in its own script.</extracomment>
        <translation>Velumarc</translation>
    </message>
    <message>
        <source>PDF Splitter and Merger</source>
        <translation>Divisione e unione di PDF</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Dividi un file PDF in più file o unisci più file PDF in uno solo</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;dividere;unire;pagine;combinare;separare;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Riduci a icona l&apos;applicazione</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>Ripristina l&apos;applicazione</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>Ingrandisci l&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>Impossibile trovare il file PDF selezionato</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>Il file selezionato non è un file PDF</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>Il formato del file PDF selezionato non è supportato dal programma.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>Il file PDF selezionato non ha pagine.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Inserisci una password valida.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>dividere un file PDF in più file, o unirne più in uno solo</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SINTASSI</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
è una procedura guidata per il desktop. La sua pagina iniziale propone di
dividere un file PDF (per numero di pagine per file, per dimensione, per
intervalli di pagine, o nelle sue pagine pari o dispari) o di unire più file
PDF, ciascuno con le pagine scelte per esso.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Con un file PDF, apre il percorso di divisione con quel file. Con più file,
apre l&apos;elenco di unione con i file aggiunti nell&apos;ordine indicato.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Viene eseguita una sola copia alla volta.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>Il documento di aiuto mostrato dal menu Aiuto.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>dividere e unire file PDF da una shell</translation>
    </message>
    <message>
        <source>.B velumarc-cli
does what the
.BR velumarc (1)
wizard does, from a shell: it splits one PDF file into several and merges
several into one, with the same checks, the same messages, the same output
names and the same output files. It needs no display. It may run beside the
wizard and beside other copies of itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc-cli
fa ciò che fa la procedura guidata
.BR velumarc (1)
da una shell: divide un file PDF in più file e ne unisce più in uno solo, con
gli stessi controlli, gli stessi messaggi, gli stessi nomi e gli stessi file
risultanti. Non ha bisogno di uno schermo. Può essere eseguito accanto alla
procedura guidata e ad altre copie di sé stesso.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>COMANDI</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Mostra il numero di pagine, la dimensione, lo stato della cifratura e il
titolo, l&apos;autore, l&apos;oggetto e le parole chiave di ogni file. Un file
danneggiato viene letto tramite la copia riparata dal motore delle pagine, e
lo segnala.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Divide \fIFILE\fR in uno di sei modi:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>file di \fIN\fR pagine ciascuno, l&apos;ultimo con le pagine restanti; \fIN\fR si
scrive solo in cifre;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>file di circa \fIKB\fR kilobyte ciascuno: ognuno supera di poco la
dimensione; \fIKB\fR si scrive in cifre, con al massimo un punto decimale
(«1.5»);</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>un file per ogni gruppo di \fITEXT\fR. Un gruppo termina con un punto e
virgola; le sue pagine sono unite da virgole; un intervallo è
\fIFIRST\fB\-\fILAST\fR e può andare all&apos;indietro. «4;8;» crea due file, con la
pagina 4 e con la pagina 8; «1\-3;5,7;» ne crea uno con le pagine da 1 a 3 e
uno con le pagine 5 e 7. L&apos;ultimo punto e virgola può essere omesso, e attorno
ai numeri possono esserci spazi: « 1\-3 ; 5» equivale a «1\-3;5;». Ogni gruppo
indica una pagina;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>un nuovo file a ogni pagina a cui porta un segnalibro di livello \fILEVEL\fR o
superiore (1 è il livello più alto), nell&apos;ordine delle pagine; le pagine prima
della prima di queste formano un file a sé. Più segnalibri sulla stessa pagina
avviano un solo file; i segnalibri che non portano a nessuna pagina del file non
ne avviano nessuno. Ogni file conserva i propri segnalibri;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>un file con le pagine pari o con quelle dispari.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>I file numerati prendono il nome del risultato senza «.pdf», un punto, l&apos;indice
contato da 0 e «.pdf»: Split.0.pdf, Split.1.pdf e così via. I file di una
divisione per segnalibri aggiungono, prima di «.pdf», uno spazio e il titolo
del segnalibro che li avvia, senza i caratteri che un nome di file non può
contenere su Linux o Windows e con al massimo 100 caratteri:
«Split.3 Utilities.pdf». Le pagine pari o dispari vanno nel file che ha il nome
del risultato stesso.</translation>
    </message>
    <message>
        <source>Merges the items into one file, in the order given. An item is a
\fIFILE\fR with all its pages, or \fIFILE\fB:\fICHOICE\fR with some:
\fBeven\fR, \fBodd\fR, a list of ranges each ending in a semicolon
(&quot;1\-3;7\-9;&quot;), or a list of pages each ending in a comma (&quot;2,4,5,&quot;); as for
split, the last ending may be left out and blanks may stand around the
numbers. Quote
an item holding a semicolon from the shell. A file given twice is merged
twice. At least two files are needed.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Unisce gli elementi in un solo file, nell&apos;ordine indicato. Un elemento è un
\fIFILE\fR con tutte le sue pagine, oppure \fIFILE\fB:\fICHOICE\fR con alcune:
\fBeven\fR, \fBodd\fR, un elenco di intervalli ciascuno terminato da un punto e
virgola («1\-3;7\-9;»), o un elenco di pagine ciascuna terminata da una virgola
(«2,4,5,»); come per split, l&apos;ultima terminazione può essere omessa e attorno
ai numeri possono esserci spazi. Racchiudi tra virgolette
per la shell un elemento che contiene un punto e virgola. Un file indicato due
volte viene unito due volte. Servono almeno due file.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Tutti i comandi</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Password dei file di input protetti, una per riga; ciascuna viene provata su
ogni input che ne chieda una. \fIPATH\fR «\-» legge lo standard input. Senza
questa opzione la password viene chiesta sul terminale, senza eco, quando lo
standard input e lo standard error sono lo stesso terminale; altrimenti
l&apos;esecuzione si interrompe indicando il file.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Nessun avanzamento e nessun elenco dei file scritti.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Indicare cosa viene fatto, passo per passo, sullo standard error.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>Mostrare le opzioni del comando.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Un array JSON con un oggetto per ogni file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR («none», «owner\-password\-only» o
«user\-password»), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
e \fBrepaired\fR; un file che non si può leggere ha \fBfile\fR ed \fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Dove vanno i file risultanti; per impostazione predefinita la cartella corrente.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Il nome del risultato, terminato da «.pdf»; Split.pdf per impostazione
predefinita. \[u00C8] un nome, non un percorso: non contiene «/» (la cartella si
indica con \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Proteggere i file risultanti con la password che ha aperto \fIFILE\fR.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Proteggere i file risultanti con la password sulla prima riga di \fIPATH\fR
(«\-» legge lo standard input e, su un terminale, la chiede due volte senza
eco). Senza questa opzione né \fB\-\-keep\-password\fR i file risultanti non
hanno password.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Aggiungere i file PDF trovati in \fIFOLDER\fR e nelle sue sottocartelle, in
ordine di nome con i numeri confrontati come numeri (Split.2.pdf prima di
Split.10.pdf), in questo punto dell&apos;elenco, come fa «Aggiungi cartella» nella
procedura guidata; un file già presente non viene aggiunto di nuovo.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>Il file unito; Merge.pdf nella cartella corrente per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Mettere un segnalibro con il nome di ogni file sopra le sue pagine, come fa
«Aggiungi un segnalibro per ogni file» nella procedura guidata; i segnalibri
propri dei file vanno sotto.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Dopo ogni file il cui numero di pagine scelte è dispari, aggiungere una pagina
bianca delle dimensioni e dell&apos;orientamento della sua ultima pagina scelta,
compreso l&apos;ultimo file, così che ogni file inizi su una pagina dispari del
risultato nella stampa fronte-retro, come fa «Aggiungi una pagina bianca dopo
ogni file con un numero dispari di pagine» nella procedura guidata. Le pagine
bianche non hanno segnalibri né collegamenti.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Proteggere il file risultante con la password sulla prima riga di \fIPATH\fR,
come per split.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split e merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>La descrizione dei file risultanti. In una divisione i campi non indicati
mantengono quelli del file di origine. Un&apos;unione non scrive una descrizione
propria: il suo risultato ne riceve una solo se è indicata una di queste
opzioni, e solo con i campi indicati (gli altri restano vuoti).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>Non scrivere alcuna descrizione nei file risultanti.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Sostituire i file risultanti già esistenti. Senza questa opzione,
un&apos;esecuzione che sostituirebbe un file si interrompe prima di scrivere
qualsiasi cosa e indica il file; una divisione per dimensione, che conosce il
numero dei suoi file solo durante l&apos;esecuzione, conta ogni file che potrebbe
creare. Nessun file risultante sostituisce mai una cartella o il file in corso
di divisione.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>PASSWORD</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Le password non vengono mai accettate come argomenti, dove l&apos;elenco dei
processi le mostrerebbe: un&apos;opzione come \fB\-\-password\fR viene rifiutata con
un errore di utilizzo. Un file risultante esistente viene sostituito solo da un
nuovo file completo.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Una password viene presa esattamente come la contiene la sua riga: viene
tolto solo il fine riga («\\n» o «\\r\\n»), gli spazi attorno restano. Una riga è
testo UTF-8 di al massimo 127 byte (la password più lunga che un file PDF
accetta) senza byte nulli; un file con una riga di altro tipo viene rifiutato,
indicando la riga, così come un file di password di input di oltre 1 MiB. Un
file di password può essere una pipe: Ctrl+C pone fine all&apos;attesa di chi vi
scrive.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>NOMI DEI FILE</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>I nomi vengono letti come testo UTF-8. Un nome che non lo è (byte Latin-1 da un
vecchio archivio, ad esempio) cambierebbe attraversando il programma e
indicherebbe un altro file, quindi viene rifiutato: indicato come argomento,
con un errore di utilizzo; incontrato da \fB\-\-folder\fR, con un errore prima
di scrivere qualsiasi cosa. In entrambi i casi il nome viene mostrato con ogni
byte non decodificabile scritto come \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>INTERRUZIONE</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C (o SIGTERM) interrompe un&apos;esecuzione come fa «Interrompi» nella
procedura guidata: termina dopo il passo in corso, e i file risultanti già
completati restano. Un&apos;unione interrotta prima che il suo risultato venga
scritto non ne scrive nessuno; una interrotta mentre il risultato viene scritto
lo completa per intero. Un secondo Ctrl+C termina subito il programma: il file
in scrittura viene rimosso. In ogni caso non resta nulla di scritto a metà, e
lo stato di uscita è 130 (143 con SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>I file scritti vengono elencati sullo standard output, uno per riga. Quando lo
standard error è un terminale, mostra una barra di avanzamento con le pagine
completate e il file in scrittura. Ogni errore è una riga sullo standard error,
con il nome del file e il motivo.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>STATO DI USCITA</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Il lavoro non è riuscito: non è stato possibile leggere un input, un file
risultante esiste già, oppure il motore delle pagine non ha potuto scrivere un
file risultante.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>La riga di comando, o un suo valore, viene rifiutata: gli stessi controlli
dei campi della procedura guidata, come un numero di pagina oltre l&apos;ultima
pagina.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Interrotto da Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>ESEMPI</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>VEDERE ANCHE</translation>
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
    <message>
        <source>S&amp;top</source>
        <translation>Interr&amp;ompi</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>&amp;Seleziona file</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>Aggiungi file PDF da unire</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>Aggiungi ca&amp;rtella</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>Cerca file PDF nella cartella selezionata</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>R&amp;imuovi file</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>Rimuovi dall&apos;elenco i file PDF selezionati</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Rimuovi &amp;tutti</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Rimuovi tutti i file PDF dall&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>Intervallo di &amp;pagine</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Fai clic su «Intervallo di pagine» per scegliere l&apos;intervallo di pagine del file PDF selezionato.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>S&amp;u</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Fai clic su «Su» per spostare il file PDF selezionato di una posizione verso l&apos;alto nell&apos;elenco.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Giù</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Fai clic su «Giù» per spostare il file PDF selezionato di una posizione verso il basso nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>All&apos;i&amp;nizio</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Fai clic su «All&apos;inizio» per spostare il file PDF selezionato nella prima posizione dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>Alla &amp;fine</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Fai clic su «Alla fine» per spostare il file PDF selezionato nell&apos;ultima posizione dell&apos;elenco.</translation>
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
        <translation>Pass&amp;word utente (richiedi una password per aprire il documento)</translation>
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
        <source>Add page range in the list</source>
        <translation>Aggiungi l&apos;intervallo di pagine all&apos;elenco</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Rimuovi l&apos;intervallo di pagine dall&apos;elenco</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Inverti la selezione delle pagine nell&apos;elenco</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Deseleziona le pagine nell&apos;elenco</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>&amp;Tutte le pagine</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>Seleziona le pagine &amp;pari</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>Seleziona le pagine di&amp;spari</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Applica questa impostazione a t&amp;utti i file PDF</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Seleziona un inter&amp;vallo di pagine</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;ggiungi</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>Seleziona pagine del fil&amp;e PDF</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverti selezione</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>Dese&amp;leziona tutto</translation>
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
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>In modo che ogni file inizi su una pagina destra nella stampa fronte-retro</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Non è stato possibile unire i file PDF.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Aggiungi una pagina &amp;bianca dopo ogni file con un numero dispari di pagine</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Velumarc</source>
        <extracomment>The program&apos;s name: keep it unless the language writes it in its own script.</extracomment>
        <translation>Velumarc</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several into one</source>
        <translation>Dividi un file PDF in più file o unisci più file in uno solo</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc è una procedura guidata che divide un file PDF in file più piccoli e unisce più file PDF in uno solo.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Dividi per numero di pagine per file, per dimensione del file, per intervalli di pagine, o tieni le pagine pari o dispari</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Unisci file in qualsiasi ordine, scegliendo di ciascuno tutte le pagine, le pari, le dispari, intervalli o pagine singole</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Apre file protetti da password e può proteggere il risultato con una password</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Imposta titolo, autore, oggetto e parole chiave del risultato</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Scelta tra divisione e unione</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Divisione di un manuale ai suoi segnalibri</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Una divisione in corso</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>File da unire con le pagine scelte</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>Scelta delle pagine di un file dalle anteprime</translation>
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
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella temporanea %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>La cartella temporanea %1 non può essere usata in modo sicuro: non è una cartella privata dell&apos;utente attuale. Rimuovila e riprova.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>Impossibile rendere privata la cartella temporanea %1.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>Impossibile creare una cartella temporanea in %1.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>il nome non è testo UTF-8 e cambierebbe attraversando il programma, indicando un altro file; rinominalo (ad esempio con convmv) e riprova</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 (byte)</translation>
    </message>
    <message>
        <source>%1(KB)</source>
        <translation>%1 (KB)</translation>
    </message>
    <message>
        <source>%1(MB)</source>
        <translation>%1 (MB)</translation>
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
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>Dividi il file PDF per se&amp;gnalibri</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>La divisione del file PDF è stata completata correttamente.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>La divisione del file PDF è stata completata, ma non è stato possibile scrivere questi file PDF risultanti: %1.</translation>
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
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>La divisione del file PDF è stata completata, ma non è stato possibile scrivere questi file PDF risultanti: %1 e %n altro.</numerusform>
            <numerusform>La divisione del file PDF è stata completata, ma non è stato possibile scrivere questi file PDF risultanti: %1 e altri %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>La divisione del file PDF è stata interrotta: sono stati scritti %1 file PDF risultanti su %n.</numerusform>
            <numerusform>La divisione del file PDF è stata interrotta: sono stati scritti %1 file PDF risultanti su %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>La divisione del file PDF è stata interrotta: è stato scritto %n file PDF risultante.</numerusform>
            <numerusform>La divisione del file PDF è stata interrotta: sono stati scritti %n file PDF risultanti.</numerusform>
        </translation>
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
        <translation>Applica la password esi&amp;stente ai file PDF risultanti</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>Nessuna pass&amp;word per i file PDF risultanti</translation>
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
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>Applica una nuova passwo&amp;rd ai file PDF risultanti</translation>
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
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>Il formato dell&apos;intervallo di pagine non è valido; consulta la guida per maggiori dettagli.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>Il formato dell&apos;intervallo di pagine non è valido: un numero di pagina non può essere minore di uno.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>Il formato dell&apos;intervallo di pagine non è valido: un numero di pagina non può essere maggiore del numero totale di pagine del file PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Seleziona un file PDF valido per proseguire con la divisione.</translation>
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
    <message>
        <source>Click next to continue the application</source>
        <translation>Fai clic su «Avanti» per continuare</translation>
    </message>
</context>
</TS>
