<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Vertrieb:</translation>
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
        <translation>Das Hilfedokument gibt es nur auf Englisch.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>Die Anwendung wird bereits ausgeführt.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>PDF-Dateien teilen und zusammenführen</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>vor „=“ fehlt der Name einer Option</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split nimmt eine PDF-Datei; eine zweite wurde angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 braucht einen Namen; ein leerer benennt nichts</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 wurde zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>wählen Sie eine Art zu teilen: --pages, --size, --ranges, --bookmarks, --even oder --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: Passwörter werden nie als Argumente angenommen (sie wären in der Prozessliste zu sehen); geben Sie --password-file PATH für das Passwort der erstellten Datei an, --input-password-file PATH für geschützte Eingabedateien (PATH - liest die Standardeingabe)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info braucht mindestens eine PDF-Datei</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split braucht die PDF-Datei, die geteilt werden soll</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>wählen Sie, wie geteilt wird: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even oder --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name nimmt einen Dateinamen, keinen Pfad: er enthält kein „/“ (geben Sie den Ordner mit -o an)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password und --password-file können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge braucht die PDF-Dateien, die zusammengeführt werden sollen</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description lässt keinen Raum für --title, --author, --subject oder --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file und --input-password-file können nicht beide die Standardeingabe lesen</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages nimmt eine ganze Zahl von Seiten, nur in Ziffern</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size nimmt eine Größe in KB, in Ziffern mit höchstens einem Dezimalpunkt („250“, „1.5“)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges nimmt Gruppen von Seiten, jede mit „;“ am Ende: Seiten durch „,“ verbunden und Bereiche ERSTE-LETZTE, in Ziffern („1-3;5,7;“); jede Gruppe nennt eine Seite</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks nimmt eine Ebene der Gliederung, nur in Ziffern</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>ein Befehl ist nötig: info, split oder merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>es gibt keinen Befehl dieses Namens; die Befehle sind info, split und merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>zuerst kommt ein Befehl: info, split oder merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (siehe %2)</translation>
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
                      Passwörter für geschützte Eingabedateien, eines je
                      Zeile, jedes an jeder Eingabedatei versucht, die eines
                      verlangt (- liest die Standardeingabe); ohne diese
                      Option wird im Terminal nach einem Passwort gefragt,
                      und ohne Terminal hält der Lauf an
  -q, --quiet         kein Fortschritt und keine Liste der geschriebenen
                      Dateien
  -v, --verbose       Schritt für Schritt auf der Standardfehlerausgabe
                      melden, was getan wird
  -h, --help          diese Hilfe anzeigen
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
                      die Beschreibung der erstellten Dateien; nicht
                      angegebene Felder behalten
                      %1
  --no-description    keine Beschreibung in die erstellten Dateien schreiben
  --overwrite         vorhandene Ausgabedateien ersetzen; ohne diese Option
                      hält der Lauf vor dem Schreiben an, wenn eine
                      Ausgabedatei bereits vorhanden ist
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
        <translation>Aufruf: velumarc-cli info [Optionen] FILE...

Zeigt Seitenzahl, Größe, Verschlüsselung, Titel, Autor, Thema und
Stichwörter jeder PDF-Datei. Eine beschädigte Datei wird über die Kopie
gelesen, die das Seitenmodul repariert; die Ausgabe vermerkt das.

Optionen:
  --json              ein JSON-Array mit einem Objekt für jede Datei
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
        <translation>Aufruf: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                --bookmarks LEVEL | --even | --odd)
                                [Optionen]

Teilt eine PDF-Datei in mehrere, wie es das Teilen im Assistenten tut.

Wie geteilt wird (eines davon):
  --pages N           Ausgabedateien mit je N Seiten, die letzte mit dem Rest
                      (N in Ziffern)
  --size KB           Ausgabedateien mit je etwa KB Kilobyte (in Ziffern, mit
                      höchstens einem Dezimalpunkt)
  --ranges TEXT       eine Ausgabedatei je Gruppe von TEXT: Gruppen enden auf
                      „;“, die Seiten einer Gruppe werden durch „,“ verbunden,
                      ein Bereich ist ERSTE-LETZTE („4;8;“: zwei
                      Ausgabedateien, Seite 4 und Seite 8; „1-3;5,7;“: die
                      Seiten 1 bis 3, dann die Seiten 5 und 7)
  --bookmarks LEVEL   eine neue Ausgabedatei bei jeder Seite, zu der ein
                      Lesezeichen der Ebene LEVEL oder darüber führt (1 ist
                      die oberste Ebene); die Seiten vor der ersten solchen
                      Seite ergeben eine eigene Ausgabedatei; jede
                      Ausgabedatei wird nach ihrem Lesezeichen benannt:
                      Split.0.pdf, Split.1 Einleitung.pdf, ...
  --even, --odd       eine Ausgabedatei mit den geraden oder den ungeraden
                      Seiten

Optionen:
  -o, --output-folder FOLDER
                      wohin die Ausgabedateien kommen (Standard: der
                      aktuelle Ordner)
  --name NAME         der Name der Ausgabedatei, ohne „/“ (Standard:
                      Split.pdf); nummerierte Ausgabedateien heißen NAME
                      ohne „.pdf“, ein Punkt, die Nummer ab 0 und „.pdf“:
                      Split.0.pdf, Split.1.pdf, ...
  --keep-password     die Ausgabedateien mit dem Passwort schützen, mit dem
                      FILE geöffnet wurde
  --password-file PATH
                      die Ausgabedateien mit dem Passwort aus der ersten
                      Zeile von PATH schützen, genau so, wie es dasteht
                      (- liest die Standardeingabe); ohne eine der beiden
                      Optionen erhalten die Ausgabedateien kein Passwort
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>die Werte der Quelldatei</translation>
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
        <translation>Aufruf: velumarc-cli merge [Optionen] ITEM...

Führt PDF-Dateien in der angegebenen Reihenfolge zu einer zusammen, wie es
das Zusammenführen im Assistenten tut.
Ein ITEM ist FILE oder FILE:CHOICE für einige seiner Seiten:
  FILE:even, FILE:odd  die geraden oder die ungeraden Seiten
  FILE:1-3;7-9;        Seitenbereiche, jeder mit „;“ am Ende (ein Bereich darf
                       rückwärts laufen)
  FILE:2,4,5,          einzelne Seiten, jede mit „,“ am Ende
Setzen Sie ein ITEM mit „;“ für die Shell in Anführungszeichen. Eine zweimal
angegebene FILE wird zweimal zusammengeführt.

Optionen:
  --folder FOLDER     die PDF-Dateien in FOLDER und darunter hinzufügen, nach
                      Namen geordnet, Zahlen als Zahlen (Split.2.pdf vor
                      Split.10.pdf), an dieser Stelle der Liste (eine bereits
                      aufgeführte Datei wird nicht erneut hinzugefügt)
  -o, --output FILE   die zusammengeführte Datei (Standard: Merge.pdf im
                      aktuellen Ordner)
  --bookmarks         ein Lesezeichen für jede Datei, nach ihr benannt, über
                      ihren Seiten; die eigenen Lesezeichen der Dateien
                      kommen darunter
  --blank-after-odd   eine leere Seite nach jeder Datei mit einer ungeraden
                      Zahl gewählter Seiten, in Größe und Drehung ihrer
                      letzten, sodass jede Datei auf einer ungeraden Seite
                      beginnt
  --password-file PATH
                      die zusammengeführte Datei mit dem Passwort aus der
                      ersten Zeile von PATH schützen, genau so, wie es
                      dasteht (- liest die Standardeingabe)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>nichts: Beim Zusammenführen wird keine eigene
                      Beschreibung geschrieben, außer eine dieser
                      Optionen ist angegeben</translation>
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
        <translation>Aufruf: velumarc-cli COMMAND [Optionen] ...

Teilt PDF-Dateien und führt sie zusammen, aus einer Shell, nach den Regeln
des Velumarc-Assistenten.

Befehle:
  info FILE...        Seitenzahl, Größe, Verschlüsselung und Beschreibung von
                      PDF-Dateien
  split FILE MODE     eine PDF-Datei in mehrere teilen: nach Seiten, nach
                      Größe, nach Seitenbereichen, nach Lesezeichen oder in
                      ihre geraden oder ungeraden Seiten
  merge ITEM...       PDF-Dateien zusammenführen, jede mit den für sie
                      gewählten Seiten

Mit „velumarc-cli COMMAND --help“ erhalten Sie die Optionen eines Befehls.

Optionen:
  --version           die Version anzeigen
  -h, --help          diese Hilfe anzeigen

Passwörter werden nie als Argumente angegeben: siehe --password-file und
--input-password-file. Strg+C hält einen Lauf nach dem laufenden Schritt an;
ein zweites Strg+C hält ihn sofort an und lässt keine unfertige Datei zurück.

Exit-Status: 0 erledigt, 1 die Arbeit ist fehlgeschlagen, 2 die Befehlszeile
ist falsch, 130 durch Strg+C angehalten.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>verschlüsselt, öffnet sich ohne Passwort</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>durch ein Benutzerpasswort geschützt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>ja: Die Datei ist beschädigt und wurde über die Kopie gelesen, die das Seitenmodul repariert hat</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>wird nach dem laufenden Schritt angehalten (drücken Sie erneut Strg+C, um sofort anzuhalten)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>sofort angehalten; die unfertige Ausgabedatei wurde entfernt</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: Dieses Argument ist kein UTF-8-Text; als Name würde es sich auf seinem Weg durch das Programm ändern und eine andere Datei benennen oder keine (benennen Sie die Datei um, zum Beispiel mit convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: Der Name des aktuellen Ordners ist kein UTF-8-Text, daher würden sich Namen darin auf ihrem Weg durch das Programm ändern; geben Sie vollständige Pfade an oder starten Sie aus einem anderen Ordner</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Datei %1 wird gelesen: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (Seiten „%2“)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>kein Ordner dieses Namens zum Durchsuchen</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>%1 wird durchsucht</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>die zusammengeführte Datei ist bereits vorhanden; nichts wurde geschrieben (geben Sie --overwrite an, um sie zu ersetzen)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>die gewählten Seiten umfassen keine Seite der Datei (zum Beispiel die geraden Seiten einer Datei mit einer Seite)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Zusammenführen</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>%n Datei wird zusammengeführt</numerusform>
            <numerusform>%n Dateien werden zusammengeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>angehalten: %1 wurde nicht geschrieben</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>beim Warten darauf angehalten</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>sie enthält mehr als %1 Byte; eine Passwortdatei enthält ein Passwort je Zeile, jedes mit höchstens %2 Byte</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>ihre erste Zeile</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 ist länger als %2 Byte, das längste Passwort, das eine PDF-Datei annimmt</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 enthält ein Nullbyte, das kein Passwort tragen kann</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 ist kein UTF-8-Text; Passwörter werden als UTF-8 gelesen</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>die Eingabe ist kein UTF-8-Text oder enthält ein Nullbyte und kann nicht als Passwort genommen werden</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>die Passwortdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Neues Passwort für die erstellte Datei: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>Das neue Passwort noch einmal: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>für die erstellte Datei wurde kein Passwort eingegeben</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>die beiden eingegebenen Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: mit einem zuvor angegebenen Passwort geöffnet</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>dieses Passwort öffnet die Datei nicht</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>das Passwort konnte an der Datei nicht ausprobiert werden</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>beim Ausprobieren ihrer Passwörter angehalten</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>keines der Passwörter in %1 öffnet sie</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>die Datei braucht ein Passwort; geben Sie es mit --input-password-file PATH an (kein Terminal zum Nachfragen)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>beim Abfragen ihres Passworts angehalten</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>die Datei braucht ein Passwort; keines der angegebenen öffnet sie</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>%n Datei wird zusammengefügt</numerusform>
            <numerusform>%n Dateien werden zusammengefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: %n Datei wird zusammengefügt</numerusform>
            <numerusform>%1: %n Dateien werden zusammengefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: %2 wird geschrieben</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>die Datei ist verschlüsselt, und es konnte keine ungeschützte Kopie zum Teilen erstellt werden</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (und %n weitere solche)</numerusform>
            <numerusform> (und %n weitere solche)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>eine Ausgabedatei dieser Teilung ist bereits vorhanden%1; nichts wurde geschrieben (geben Sie --overwrite an, um zu ersetzen)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (und %n weitere, die diese Teilung schreiben kann)</numerusform>
            <numerusform> (und %n weitere, die diese Teilung schreiben kann)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>nicht geschrieben: Das Seitenmodul hat nichts geschrieben</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>ist während der Teilung entstanden und wurde nicht ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>angehalten: %n Ausgabedatei geschrieben</numerusform>
            <numerusform>angehalten: %n Ausgabedateien geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n Ausgabedatei geschrieben</numerusform>
            <numerusform>%n Ausgabedateien geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 Seiten, %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>PDF-Datei&amp;beschreibung</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>A&amp;utor:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>Bet&amp;reff:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>Stich&amp;wörter:</translation>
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
        <translation>PDF-Dateien teilen und zusammenführen</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Eine PDF-Datei in mehrere teilen oder mehrere PDF-Dateien zu einer zusammenführen</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;teilen;aufteilen;zusammenführen;verbinden;Seiten;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Anwendung minimieren</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>Anwendung wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>Anwendung maximieren</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>Die gewählte PDF-Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>Die gewählte Datei ist keine PDF-Datei</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>Das Format der gewählten PDF-Datei wird von der Software nicht unterstützt.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>Die gewählte PDF-Datei hat keine Seiten.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Bitte geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Bitte geben Sie ein gültiges Passwort ein.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>eine PDF-Datei in mehrere teilen oder mehrere zu einer zusammenführen</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
ist ein Assistent für den Desktop. Seine Startseite bietet an, eine PDF-Datei
zu teilen (nach einer Anzahl Seiten je Ausgabedatei, nach Größe, nach
Seitenbereichen oder in die geraden oder ungeraden Seiten) oder mehrere
PDF-Dateien zusammenzuführen, jede mit den für sie gewählten Seiten.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Mit einer PDF-Datei aufgerufen, öffnet er den Weg zum Teilen mit dieser Datei.
Mit mehreren aufgerufen, öffnet er die Liste zum Zusammenführen mit den Dateien
in der angegebenen Reihenfolge.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Es läuft immer nur eine Instanz.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>DATEIEN</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>Das Hilfedokument, das das Menü „Hilfe“ anzeigt.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>PDF-Dateien aus einer Shell teilen und zusammenführen</translation>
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
tut, was der Assistent
.BR velumarc (1)
tut, aus einer Shell: Es teilt eine PDF-Datei in mehrere und führt mehrere zu
einer zusammen, mit denselben Prüfungen, denselben Meldungen, denselben Namen
und denselben Ausgabedateien. Es braucht keine Anzeige. Es kann neben dem
Assistenten und neben weiteren Instanzen von sich selbst laufen.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>BEFEHLE</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Zeigt Seitenzahl, Größe, Verschlüsselung sowie Titel, Autor, Thema und
Stichwörter jeder Datei. Eine beschädigte Datei wird über die Kopie gelesen,
die das Seitenmodul repariert; die Ausgabe vermerkt das.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Teilt \fIFILE\fR auf eine von sechs Arten:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ausgabedateien mit je \fIN\fR Seiten, die letzte mit den übrigen Seiten;
\fIN\fR wird nur in Ziffern geschrieben;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ausgabedateien mit je etwa \fIKB\fR Kilobyte: jede geht knapp über die Größe
hinaus; \fIKB\fR wird in Ziffern geschrieben, mit höchstens einem Dezimalpunkt
(&quot;1.5&quot;);</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>eine Ausgabedatei je Gruppe von \fITEXT\fR. Eine Gruppe endet mit einem
Semikolon; ihre Seiten werden durch Kommas verbunden; ein Bereich ist
\fIERSTE\fB\-\fILETZTE\fR und darf rückwärts laufen. &quot;4;8;&quot; ergibt zwei
Ausgabedateien, mit Seite 4 und mit Seite 8; &quot;1\-3;5,7;&quot; ergibt eine mit den
Seiten 1 bis 3 und eine mit den Seiten 5 und 7. Das letzte Semikolon darf
fehlen, und um die Zahlen dürfen Leerzeichen stehen: &quot; 1\-3 ; 5&quot; ist &quot;1\-3;5;&quot;.
Jede Gruppe nennt eine Seite;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>eine neue Ausgabedatei bei jeder Seite, zu der ein Lesezeichen der Ebene
\fILEVEL\fR oder darüber führt (1 ist die oberste Ebene), in Seitenreihenfolge;
die Seiten vor der ersten solchen Seite ergeben eine eigene Ausgabedatei.
Mehrere Lesezeichen auf einer Seite beginnen eine Ausgabedatei; Lesezeichen,
die zu keiner Seite der Datei führen, beginnen keine. Jede Ausgabedatei
behält ihre eigenen Lesezeichen;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>eine Ausgabedatei mit den geraden oder den ungeraden Seiten.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Nummerierte Ausgabedateien heißen wie der Ausgabename ohne &quot;.pdf&quot;, gefolgt von
einem Punkt, der Nummer ab 0 und &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf und so
weiter. Die Ausgabedateien einer Teilung nach Lesezeichen fügen vor &quot;.pdf&quot;
ein Leerzeichen und den Titel des Lesezeichens ein, mit dem sie beginnen;
Zeichen, die ein Dateiname unter Linux oder Windows nicht enthalten kann,
werden weggelassen, und höchstens 100 Zeichen bleiben erhalten:
&quot;Split.3 Utilities.pdf&quot;. Die geraden und die ungeraden Seiten erhalten den
Ausgabenamen selbst.</translation>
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
        <translation>Führt die Elemente in der angegebenen Reihenfolge zu einer Datei zusammen.
Ein Element ist eine \fIFILE\fR mit allen ihren Seiten oder
\fIFILE\fB:\fICHOICE\fR mit einigen: \fBeven\fR, \fBodd\fR, eine Liste von
Bereichen, jeder mit einem Semikolon am Ende (&quot;1\-3;7\-9;&quot;), oder eine Liste
von Seiten, jede mit einem Komma am Ende (&quot;2,4,5,&quot;); wie beim Teilen darf das
letzte Ende fehlen, und um die Zahlen dürfen Leerzeichen stehen. Setzen Sie
ein Element mit Semikolon für die Shell in Anführungszeichen. Eine zweimal
angegebene Datei wird zweimal zusammengeführt. Es sind mindestens zwei
Dateien nötig.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Alle Befehle</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Passwörter für geschützte Eingabedateien, eines je Zeile; jedes wird an jeder
Eingabedatei versucht, die eines verlangt. \fIPATH\fR &quot;\-&quot; liest die
Standardeingabe. Ohne diese Option wird im Terminal ohne Echo nach einem
Passwort gefragt, wenn Standardeingabe und Standardfehlerausgabe ein Terminal
sind; sonst hält der Lauf an und nennt die Datei.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Kein Fortschritt und keine Liste der geschriebenen Dateien.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Schritt für Schritt auf der Standardfehlerausgabe melden, was getan wird.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>Die Optionen des Befehls anzeigen.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ein JSON-Array mit einem Objekt für jede Datei: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; oder
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
und \fBrepaired\fR; eine Datei, die nicht gelesen werden kann, hat \fBfile\fR
und \fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Wohin die Ausgabedateien kommen; standardmäßig der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Der Ausgabename, mit &quot;.pdf&quot; am Ende; standardmäßig Split.pdf. Er ist ein Name,
kein Pfad: Er enthält kein &quot;/&quot; (der Ordner wird mit \fB\-o\fR angegeben).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die Ausgabedateien mit dem Passwort schützen, mit dem \fIFILE\fR geöffnet wurde.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die Ausgabedateien mit dem Passwort aus der ersten Zeile von \fIPATH\fR
schützen (&quot;\-&quot; liest die Standardeingabe und fragt in einem Terminal zweimal
ohne Echo). Ohne diese Option oder \fB\-\-keep\-password\fR erhalten die
Ausgabedateien kein Passwort.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die PDF-Dateien in \fIFOLDER\fR und den Ordnern darunter hinzufügen, nach Namen
geordnet, Zahlen als Zahlen verglichen (Split.2.pdf vor Split.10.pdf), an
dieser Stelle der Liste, wie es „Ordner hinzufügen“ im Assistenten tut; eine
bereits aufgeführte Datei wird nicht erneut hinzugefügt.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>Die zusammengeführte Datei; standardmäßig Merge.pdf im aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Über die Seiten jeder Datei ein nach ihr benanntes Lesezeichen setzen, wie es
„Für jede Datei ein Lesezeichen hinzufügen“ im Assistenten tut; die eigenen
Lesezeichen der Dateien kommen darunter.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Nach jeder Datei mit einer ungeraden Zahl gewählter Seiten eine leere Seite in
Größe und Drehung ihrer letzten gewählten Seite einfügen, die letzte Datei
eingeschlossen, sodass beim beidseitigen Druck jede Datei auf einer ungeraden
Seite der Ausgabedatei beginnt, wie es „Nach jeder Datei mit ungerader
Seitenzahl eine leere Seite einfügen“ im Assistenten tut. Die leeren Seiten
tragen kein Lesezeichen und keinen Link.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die zusammengeführte Datei mit dem Passwort aus der ersten Zeile von
\fIPATH\fR schützen, wie beim Teilen.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split und merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die Beschreibung der Ausgabedateien. Beim Teilen behalten nicht angegebene
Felder die Werte der Quelldatei. Beim Zusammenführen wird keine eigene
Beschreibung geschrieben: Die Ausgabedatei erhält nur dann eine, wenn eine
dieser Optionen angegeben ist, und dann nur die angegebenen Felder (die
anderen bleiben leer).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>Keine Beschreibung in die Ausgabedateien schreiben.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Bereits vorhandene Ausgabedateien ersetzen. Ohne diese Option hält ein Lauf,
der eine Datei ersetzen würde, an, bevor er etwas schreibt, und nennt die
Datei; eine Teilung nach Größe, die die Zahl ihrer Ausgabedateien erst beim
Laufen erfährt, zählt jede Ausgabedatei, die sie erstellen könnte. Keine
Ausgabedatei ersetzt je einen Ordner oder die Datei, die geteilt wird.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>PASSWÖRTER</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Passwörter werden nie als Argumente angenommen, wo die Prozessliste sie zeigen
würde: Eine Option wie \fB\-\-password\fR wird mit einem Aufruffehler
abgelehnt. Eine vorhandene Ausgabedatei wird immer nur durch eine vollständige
neue Datei ersetzt.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ein Passwort wird genau so genommen, wie seine Zeile es enthält: Nur das
Zeilenende (&quot;\\n&quot; oder &quot;\\r\\n&quot;) wird entfernt, Leerzeichen darum bleiben. Eine
Zeile ist UTF-8-Text von höchstens 127 Byte (das längste Passwort, das eine
PDF-Datei annimmt) ohne Nullbyte; eine Datei mit einer Zeile anderer Art wird
abgelehnt, mit Angabe der Zeile, ebenso eine Eingabe-Passwortdatei von mehr
als 1 MiB. Eine Passwortdatei darf eine Pipe sein: Strg+C beendet das Warten
auf ihren Schreiber.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>DATEINAMEN</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Namen werden als UTF-8-Text gelesen. Ein Name, der keiner ist (etwa
Latin-1-Bytes aus einem alten Archiv), würde sich auf seinem Weg durch das
Programm ändern und eine andere Datei benennen, daher wird er abgelehnt: als
Argument angegeben mit einem Aufruffehler; von \fB\-\-folder\fR gefunden mit
einem Fehler, bevor etwas geschrieben wird. In beiden Fällen wird der Name
gezeigt, jedes nicht dekodierbare Byte als \\xNN geschrieben.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>UNTERBRECHEN</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Strg+C (oder SIGTERM) hält einen Lauf an, wie es „Abbrechen“ im Assistenten
tut: Er endet nach dem laufenden Schritt, und die bis dahin fertigen
Ausgabedateien bleiben. Ein Zusammenführen, das angehalten wird, bevor seine
Ausgabedatei geschrieben wird, schreibt keine; eines, das beim Schreiben der
Ausgabedatei angehalten wird, stellt sie ganz fertig. Ein zweites Strg+C
beendet das Programm sofort: Die Datei, die gerade geschrieben wird, wird
entfernt. In beiden Fällen bleibt nichts halb Geschriebenes zurück, und der
Exit-Status ist 130 (143 bei SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die geschriebenen Dateien werden auf der Standardausgabe aufgeführt, eine je
Zeile. Ist die Standardfehlerausgabe ein Terminal, zeigt sie einen
Fortschrittsbalken mit den erledigten Seiten und der Datei, die gerade
geschrieben wird. Jeder Fehler ist eine Zeile auf der Standardfehlerausgabe,
die die Datei und den Grund nennt.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>EXIT-STATUS</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Erledigt.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die Arbeit ist fehlgeschlagen: Eine Eingabedatei konnte nicht gelesen werden,
eine Ausgabedatei ist bereits vorhanden, oder das Seitenmodul konnte eine
Ausgabedatei nicht schreiben.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Die Befehlszeile oder ein Wert darin wird abgelehnt: dieselben Prüfungen wie
bei den Feldern des Assistenten, etwa eine Seitenzahl hinter der letzten Seite.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Durch Strg+C angehalten.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>BEISPIELE</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>SIEHE AUCH</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Seitenbereich</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Hilfe zu Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Klicken Sie auf „Abbrechen“, um das Zusammenführen abzubrechen.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Wählen Sie die zusammenzuführenden PDF-Dateien aus und legen Sie über die Einstellungen zum Zusammenführen den Seitenbereich fest.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Hilfe zur Software</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Zusammenzuführende PDF-Dateien</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Bitte warten Sie, während die Datei zur Liste hinzugefügt wird …</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Seitenbereich festlegen</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>&amp;Dateien auswählen</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>PDF-Dateien zum Zusammenführen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>PDF-Dateien im ausgewählten Ordner suchen</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>Datei &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>Ausgewählte PDF-Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>A&amp;lle entfernen</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Alle PDF-Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>&amp;Seitenbereich festlegen</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Klicken Sie auf „Seitenbereich festlegen“, um den Seitenbereich der ausgewählten PDF-Datei zu wählen.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Klicken Sie auf „Nach oben“, um die ausgewählte PDF-Datei in der Liste um eine Position nach oben zu verschieben.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Klicken Sie auf „Nach unten“, um die ausgewählte PDF-Datei in der Liste um eine Position nach unten zu verschieben.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>An den An&amp;fang</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Klicken Sie auf „An den Anfang“, um die ausgewählte PDF-Datei an die erste Position der Liste zu verschieben.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>An das E&amp;nde</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Klicken Sie auf „An das Ende“, um die ausgewählte PDF-Datei an die letzte Position der Liste zu verschieben.</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>PDF-Dateien zusammenführen, Schritt 2 von 2: Speicherort, Beschreibung und Passwort der zusammengeführten Datei</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Hilfe zu Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Klicken Sie auf „Zurück“, um zur vorherigen Seite zu gelangen</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Anzahl der zusammenzuführenden PDF-Dateien:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Für jede &amp;Datei ein Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Die Lesezeichen jeder Datei unter einem Lesezeichen mit dem Namen der Datei zusammenfassen</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Zielordner für die erstellte PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Ordner zum Speichern der erstellten PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Zielordner suchen</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Name der erstellten PDF-Datei:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>Benutzer&amp;passwort (zum Öffnen des Dokuments erforderlich)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Zusammen&amp;führen</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Klicken Sie auf „Zusammenführen“, um die PDF-Dokumente zu einem einzigen PDF-Dokument zusammenzuführen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Klicken Sie auf „Abbrechen“, um das Zusammenführen abzubrechen.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Bitte warten Sie auf den laufenden Vorgang …</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Einstellungen zum Zusammenführen der PDF-Datei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Ausgewählte PDF-Datei:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Seitenbereiche</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Von Seite</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Bis Seite</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Seitenbereich zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Seitenbereich aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Seitenauswahl in der Liste umkehren</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Auswahl der Seiten in der Liste aufheben</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>A&amp;lle Seiten</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>&amp;Gerade Seiten auswählen</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>&amp;Ungerade Seiten auswählen</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Diese Einstellung auf alle PDF-Dateien an&amp;wenden</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Seiten&amp;bereich auswählen</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>B&amp;is:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>&amp;Seiten der PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl um&amp;kehren</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Fügen Sie der Liste PDF-Dateien hinzu, um „%1“ auszuführen.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>An das Ende</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>Die PDF-Dateien wurden zusammengeführt. Speicherort der erstellten PDF-Datei:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>Die für diese PDF-Dateien gewählten Seiten umfassen keine ihrer Seiten (zum Beispiel die geraden Seiten einer einseitigen Datei). Bitte ändern Sie ihre Einstellungen zum Zusammenführen:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>PDF-Dateien werden gerade zur Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Möchten Sie den laufenden Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>Die Liste enthält keine PDF-Dateien, die entfernt werden können.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Es sind keine PDF-Dateien zum Entfernen ausgewählt.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>Die Liste enthält keine PDF-Datei, die entfernt werden kann.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Möchten Sie wirklich alle Einträge aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Bitte wählen Sie einen Listeneintrag aus, um die Einstellungen zum Zusammenführen der PDF-Datei festzulegen.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Bitte wählen Sie gültige PDF-Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Bitte wählen Sie mindestens zwei gültige PDF-Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Ordner zum Suchen von PDF-Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Verschlüsselte Datei</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Alle geraden Seiten</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Alle ungeraden Seiten</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>Die Liste enthält keinen Eintrag, der entfernt werden kann.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Es sind keine Einträge zum Entfernen ausgewählt.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Bitte fügen Sie einen Seitenbereich der PDF-Datei hinzu, um mit dem Zusammenführen fortzufahren.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Bitte wählen Sie Seiten der PDF-Datei aus, um mit dem Zusammenführen fortzufahren.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>Sie wenden diese Einstellung auf alle PDF-Dateien der Liste an. Alle bisherigen
Einstellungen werden verworfen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Bitte warten Sie, während die PDF-Dateien zusammengeführt werden.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Bitte geben Sie den Namen der PDF-Datei ein.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Bitte geben Sie einen gültigen Namen für die PDF-Datei ein.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>Das Passwort für die erstellte PDF-Datei darf kein doppeltes Anführungszeichen (&quot;) enthalten. Bitte geben Sie ein anderes Passwort ein.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>Das Passwort für die erstellte PDF-Datei ist zu lang: Es darf höchstens %1 Byte (UTF-8) umfassen. Bitte geben Sie ein kürzeres Passwort ein.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>Die Datei wird von einem anderen Benutzer verwendet oder ist geöffnet.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>Die PDF-Dateien werden gerade zusammengeführt. Möchten Sie das Zusammenführen abbrechen?</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Damit jede Datei im beidseitigen Druck auf einer rechten Seite beginnt</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Die PDF-Dateien konnten nicht zusammengeführt werden.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Nach jeder Datei mit ungerader Seitenzahl eine &amp;leere Seite einfügen</translation>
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
        <translation>Eine PDF-Datei in mehrere teilen oder mehrere zu einer zusammenführen</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc ist ein Assistent, der eine PDF-Datei in kleinere Dateien teilt und mehrere PDF-Dateien zu einer zusammenführt.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Teilen nach einer Anzahl Seiten je Datei, nach Dateigröße, nach Seitenbereichen oder in die geraden oder ungeraden Seiten</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Dateien in beliebiger Reihenfolge zusammenführen, von jeder alle, gerade, ungerade Seiten, Bereiche oder einzelne Seiten</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Öffnet passwortgeschützte Dateien und kann die erstellte Datei mit einem Passwort schützen</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Legt Titel, Autor, Thema und Stichwörter der erstellten Datei fest</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Auswahl zwischen Teilen und Zusammenführen</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Ein Handbuch an seinen Lesezeichen teilen</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Eine laufende Teilung</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>Zusammenzuführende Dateien mit ihrer Seitenauswahl</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>Die Seiten einer Datei anhand ihrer Vorschaubilder auswählen</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Zum Schließen klicken oder Esc drücken</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Bilder der Seiten. Ein Klick oder Strg+Leertaste wählt eine Seite aus oder ab; ein Doppelklick oder die Leertaste zeigt sie groß an; Strg mit dem Mausrad vergrößert oder verkleinert die Bilder.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>Die ausgewählte PDF-Datei ist mit einem Passwort geschützt</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>&amp;Passwort eingeben:</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>Passwort &amp;verbergen</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>Benutzerpassw&amp;ort:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>Passwörter mit „ * “ &amp;maskieren</translation>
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
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>In den Ordner %1 können keine PDF-Dateien geschrieben werden (%2). Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 ist ein Ordner; eine erstellte PDF-Datei kann ihn nicht ersetzen.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 gehört einem anderen Benutzer und kann in diesem Ordner nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 ist die PDF-Datei, die geteilt wird; sie kann nicht durch eine erstellte Datei ersetzt werden.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>Das Teilen der PDF-Datei konnte nicht fortgesetzt werden: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>die Beschreibung kann nicht in den Arbeitsordner geschrieben werden</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>Der temporäre Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>Der temporäre Ordner %1 kann nicht sicher verwendet werden: Er ist kein privater Ordner des aktuellen Benutzers. Bitte entfernen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>Der temporäre Ordner %1 kann nicht privat gemacht werden.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>In %1 kann kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>der Name ist kein UTF-8-Text und würde sich auf dem Weg durch das Programm ändern und so eine andere Datei benennen; benennen Sie die Datei um (zum Beispiel mit convmv) und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1(Bytes)</translation>
    </message>
    <message>
        <source>%1(KB)</source>
        <translation>%1(KB)</translation>
    </message>
    <message>
        <source>%1(MB)</source>
        <translation>%1(MB)</translation>
    </message>
</context>
<context>
    <name>SplitInfoPage</name>
    <message>
        <source>PDF File Name:</source>
        <translation>Name der PDF-Datei:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>PDF-Datei teilen, Schritt 2 von 4: Angaben zur Datei</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informationen zur ausgewählten PDF-Datei</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Speicherort der PDF-Datei:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Größe der PDF-Datei:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Anzahl der Seiten:</translation>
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
        <translation>Wählen Sie diese Option, um die ursprüngliche PDF-Datei nach Seitenbereichen zu teilen: Ein Semikolon trennt die erstellten PDF-Dateien, ein Komma entnimmt einzelne Seiten der ursprünglichen PDF-Datei, ein Bindestrich bezeichnet einen Seitenbereich. Beispiele:
 4;8; = Erstellt zwei PDF-Dateien; die erste enthält nur Seite 4, die zweite nur Seite 8.
5,7; = Erstellt eine PDF-Datei mit den Seiten 5 und 7 der ursprünglichen PDF-Datei.
7; = Erstellt eine PDF-Datei, die nur Seite 7 der ursprünglichen PDF-Datei enthält.
1-9; = Erstellt eine PDF-Datei mit den ersten 9 Seiten der ursprünglichen PDF-Datei.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Wählen Sie diese Option, um die ursprüngliche PDF-Datei nach der angegebenen Größe in KB zu teilen. Ist die ursprüngliche PDF-Datei zum Beispiel 200 KB groß und geben Sie 50 KB ein, werden 4 PDF-Dateien mit je 50 KB erstellt.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Wählen Sie diese Option, um die ursprüngliche PDF-Datei nach der angegebenen Seitenzahl zu teilen. Geben Sie zum Beispiel 4 ein, wird die ursprüngliche PDF-Datei in mehrere PDF-Dateien mit je 4 Seiten geteilt.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Wählen Sie diese Option, um eine neue PDF-Datei zu erstellen, die nur die geraden Seiten der ursprünglichen PDF-Datei enthält.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Wählen Sie diese Option, um eine neue PDF-Datei zu erstellen, die nur die ungeraden Seiten der ursprünglichen PDF-Datei enthält.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Wählen Sie diese Option, um die ursprüngliche PDF-Datei an ihren Lesezeichen zu teilen: An jeder Seite, auf die ein Lesezeichen der gewählten oder einer höheren Ebene verweist, beginnt eine neue PDF-Datei, die nach diesem Lesezeichen benannt wird. Ist zum Beispiel Ebene 1 gewählt und verweisen die Lesezeichen „Einleitung“ und „Werkzeuge“ auf die Seiten 3 und 9 einer Datei mit 12 Seiten, werden 3 PDF-Dateien mit den Seiten 1-2, 3-8 und 9-12 erstellt: Split.0.pdf, Split.1 Einleitung.pdf und Split.2 Werkzeuge.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>PDF-Datei teilen, Schritt 3 von 4: Art der Teilung</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Optionen zum Teilen der PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>PDF-Datei nach S&amp;eitenzahl teilen</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>PDF-Datei nach &amp;Größe (KB) teilen</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>PDF-Datei nach Seiten&amp;bereich teilen</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>PDF-Datei in ge&amp;rade Seiten teilen</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>PDF-Datei in &amp;ungerade Seiten teilen</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Hilfe zur Software</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren …</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Hilfe zu: %1</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Lesezeichenebene</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Ebene 1 (oberste)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>PDF-Datei nach &amp;Lesezeichen teilen</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>Die PDF-Datei wurde erfolgreich geteilt.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>Die PDF-Datei wurde geteilt, aber diese PDF-Dateien konnten nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Teilen abgeschlossen: die geschriebenen PDF-Dateien</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Quell-PDF-Datei:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Speicherort der geteilten PDF-Dateien:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Anzahl der erstellten PDF-Dateien:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>Erstellte PDF-Dateien</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>In %1; mit der Eingabetaste oder einem Doppelklick wird eine Datei geöffnet</translation>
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
        <translation>Namen der geteilten PDF-Dateien</translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>Die PDF-Datei wurde geteilt, aber diese PDF-Dateien konnten nicht geschrieben werden: %1 und %n weitere.</numerusform>
            <numerusform>Die PDF-Datei wurde geteilt, aber diese PDF-Dateien konnten nicht geschrieben werden: %1 und %n weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>Das Teilen der PDF-Datei wurde abgebrochen: %1 von %n PDF-Datei wurde geschrieben.</numerusform>
            <numerusform>Das Teilen der PDF-Datei wurde abgebrochen: %1 von %n PDF-Dateien wurden geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>Das Teilen der PDF-Datei wurde abgebrochen: %n PDF-Datei wurde geschrieben.</numerusform>
            <numerusform>Das Teilen der PDF-Datei wurde abgebrochen: %n PDF-Dateien wurden geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Bitte warten Sie, während die PDF-Datei geteilt wird …</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Möchten Sie das Teilen der PDF-Datei abbrechen?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>PDF-Datei teilen, Schritt 4 von 4: Speicherort, Beschreibung und Passwort der erstellten Dateien</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Hilfe zur Software</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Bitte warten Sie, während die PDF-Datei geteilt wird.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Zielordner für die geteilten PDF-Dateien auswählen</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Zielordner für die erstellten PDF-Dateien auswählen</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Zielordner suchen</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Name der erstellten PDF-Datei:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Passwort für die erstellten PDF-Dateien</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>&amp;Vorhandenes Passwort für die erstellten PDF-Dateien übernehmen</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>&amp;Kein Passwort für die erstellten PDF-Dateien</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Bitte warten Sie auf den laufenden Vorgang …</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Klicken Sie auf „Teilen“, um mit dem Teilen der PDF-Datei zu beginnen.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Klicken Sie auf „Abbrechen“, um das Teilen der PDF-Datei abzubrechen.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>N&amp;eues Passwort für die erstellten PDF-Dateien festlegen</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Bitte wählen Sie eine gültige PDF-Datei zum Teilen aus.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Bitte legen Sie nur eine PDF-Datei zum Teilen ab.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>PDF-Datei teilen, Schritt 1 von 4: die zu teilende Datei</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Zu teilende PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>&amp;Datei auswählen</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>PDF-Datei auswählen, die in mehrere PDF-Dateien geteilt werden soll</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Bitte geben Sie die Seitenzahl ein, nach der die PDF-Datei geteilt werden soll.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Bitte geben Sie zum Teilen der PDF-Datei eine Seitenzahl größer als null ein.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>Die Seitenzahl darf nicht größer als die Gesamtzahl der Seiten der PDF-Datei sein.
Geben Sie eine gültige Seitenzahl zum Teilen der PDF-Datei ein.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Bitte geben Sie die Dateigröße ein, nach der die PDF-Datei geteilt werden soll.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Bitte geben Sie zum Teilen der PDF-Datei eine Dateigröße größer als null ein.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>Die Größe ist größer als die Dateigröße. Bitte geben Sie eine gültige Größe zum Teilen der PDF-Datei ein.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Bitte geben Sie einen Seitenbereich zum Teilen der PDF-Datei ein.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Bitte wählen Sie die Lesezeichenebene zum Teilen der PDF-Datei.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Bitte wählen Sie zum Teilen der PDF-Datei eine Lesezeichenebene von 1 oder höher.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>Die PDF-Datei enthält keine Lesezeichen und kann daher nicht nach Lesezeichen geteilt werden.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Bitte geben Sie den Namen der PDF-Datei ein.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Bitte geben Sie einen gültigen Namen für die PDF-Datei ein.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>Die Quell-PDF-Datei ist nicht mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Bitte geben Sie für die erstellte PDF-Datei ein Passwort ohne doppelte Anführungszeichen (&quot;) ein.</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Das Passwort der Quell-PDF-Datei enthält ein doppeltes Anführungszeichen (&quot;), daher kann es nicht auf die erstellten PDF-Dateien angewendet werden. Bitte vergeben Sie ein neues Passwort oder keines.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>Das Passwort für die erstellte PDF-Datei ist zu lang. Bitte geben Sie ein Passwort mit höchstens %1 Byte ein (ebenso viele einfache Buchstaben und Ziffern, weniger andere Zeichen).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Das Passwort der Quell-PDF-Datei ist länger als %1 Byte und kann nicht auf die erstellten PDF-Dateien angewendet werden. Bitte vergeben Sie ein neues Passwort oder keines.</translation>
    </message>
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>Das Format des Seitenbereichs ist ungültig, weitere Informationen finden Sie in der Hilfe.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>Das Format des Seitenbereichs ist ungültig, eine Seitenzahl darf nicht kleiner als eins sein.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>Das Format des Seitenbereichs ist ungültig, eine Seitenzahl darf nicht größer als die Seitenanzahl der PDF-Datei sein.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Bitte wählen Sie eine gültige PDF-Datei aus, um mit dem Teilen fortzufahren.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Start: eine PDF-Datei teilen oder PDF-Dateien zusammenführen</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Wählen Sie aus, wie die PDF-Datei verarbeitet werden soll</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>PDF-Datei &amp;teilen</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>PDF-Dateien &amp;zusammenführen</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Wählen Sie diese Option, um eine große PDF-Datei auf verschiedene Arten in kleinere PDF-Dateien zu teilen.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Wählen Sie diese Option, um mehrere PDF-Dokumente mit Seitenbereich und Seitenreihenfolge zu einem einzigen PDF-Dokument zusammenzuführen.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Eine zum Ausführen der Software benötigte Datei fehlt. Bitte installieren Sie die Software neu.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Bitte brechen Sie den laufenden Vorgang ab, um die Anwendung zu beenden.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Bitte geben Sie einen gültigen Ordnerpfad zum Speichern der erstellten PDF-Dateien ein.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Bitte geben Sie ein Passwort für die erstellte PDF-Datei ein.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>Der Name dieser PDF-Datei ist kein UTF-8-Text, daher kann die Software sie unter diesem Namen nicht öffnen. Bitte benennen Sie die Datei um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Zielordner zum Speichern der ungeschützten PDF-Datei auswählen</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Klicken Sie auf „Startseite“, um zur Startseite der Software zu gelangen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Klicken Sie auf „Zurück“, um zur vorherigen Seite zu gelangen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Website der Software</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>Die nächste Seite kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Click next to continue the application</source>
        <translation>Klicken Sie auf „Weiter“, um fortzufahren</translation>
    </message>
</context>
</TS>
