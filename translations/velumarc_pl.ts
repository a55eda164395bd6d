<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Pomoc techniczna:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Sprzedaż:</translation>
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
        <translation>Dokument pomocy jest w języku angielskim.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>Aplikacja jest już uruchomiona.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>Dzielenie i scalanie plików PDF</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Przetwarzanie</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>brak nazwy opcji przed „=”</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split przyjmuje jeden plik PDF; podano drugi</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 wymaga nazwy; pusta nazwa niczego nie wskazuje</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>wybierz jeden sposób podziału: --pages, --size, --ranges, --bookmarks, --even lub --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: hasła nigdy nie są przyjmowane jako argumenty (byłyby widoczne na liście procesów); podaj --password-file PATH dla hasła pliku wynikowego i --input-password-file PATH dla chronionych plików wejściowych (PATH - czyta standardowe wejście)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 nie jest opcją polecenia %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info wymaga co najmniej jednego pliku PDF</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split wymaga pliku PDF do podzielenia</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>wybierz sposób podziału: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even lub --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name przyjmuje nazwę pliku, nie ścieżkę: nie zawiera ona „/” (katalog podaje się opcją -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>nie można podać jednocześnie --keep-password i --password-file</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge wymaga plików PDF do scalenia</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description wyklucza --title, --author, --subject i --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file i --input-password-file nie mogą jednocześnie czytać standardowego wejścia</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages przyjmuje całkowitą liczbę stron, zapisaną wyłącznie cyframi</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size przyjmuje rozmiar w KB, zapisany cyframi z co najwyżej jedną kropką dziesiętną („250”, „1.5”)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges przyjmuje grupy stron, każda zakończona znakiem &apos;;&apos;: strony połączone znakiem &apos;,&apos; i zakresy FIRST-LAST, zapisane cyframi („1-3;5,7;”); każda grupa wskazuje stronę</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks przyjmuje poziom struktury zakładek, zapisany wyłącznie cyframi</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>wymagane jest polecenie: info, split lub merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>nie ma polecenia o tej nazwie; dostępne polecenia to info, split i merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>najpierw podaj polecenie: info, split lub merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (zobacz %2)</translation>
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
                      hasła do chronionych plików wejściowych, po jednym
                      w wierszu, każde próbowane na każdym pliku, który
                      wymaga hasła (- czyta standardowe wejście); bez tej
                      opcji hasło jest pobierane z terminala, a bez
                      terminala działanie zostaje przerwane
  -q, --quiet         bez postępu i bez listy zapisanych plików
  -v, --verbose       opisuje krok po kroku na standardowym wyjściu błędów,
                      co jest robione
  -h, --help          wyświetla tę pomoc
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
                      opis plików wynikowych; pola niepodane
                      %1
  --no-description    nie zapisuje opisu w plikach wynikowych
  --overwrite         zastępuje istniejące pliki wynikowe; bez tej opcji
                      działanie zatrzymuje się przed zapisaniem czegokolwiek,
                      gdy plik wynikowy już istnieje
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
        <translation>Użycie: velumarc-cli info [opcje] FILE...

Wyświetla liczbę stron, rozmiar, stan szyfrowania, tytuł, autora, temat
i słowa kluczowe każdego pliku PDF. Uszkodzony plik jest odczytywany z kopii
naprawionej przez silnik stron, o czym program informuje.

Opcje:
  --json              jedna tablica JSON z obiektem dla każdego pliku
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
        <translation>Użycie: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                 --bookmarks LEVEL | --even | --odd)
                                 [opcje]

Dzieli jeden plik PDF na kilka, tak jak dzielenie w kreatorze.

Sposób podziału (jeden z):
  --pages N           pliki wynikowe po N stron, ostatni z pozostałymi
                      (N zapisane cyframi)
  --size KB           pliki wynikowe po około KB kilobajtów (zapisane cyframi,
                      z co najwyżej jedną kropką dziesiętną)
  --ranges TEXT       jeden plik wynikowy na grupę z TEXT: grupy kończą się
                      znakiem &apos;;&apos;, strony grupy łączy znak &apos;,&apos;, zakres to
                      FIRST-LAST (&quot;4;8;&quot;: dwa pliki wynikowe, strona 4
                      i strona 8; &quot;1-3;5,7;&quot;: strony od 1 do 3, potem
                      strony 5 i 7)
  --bookmarks LEVEL   nowy plik wynikowy na każdej stronie, do której
                      prowadzi zakładka poziomu LEVEL lub wyższego (1 to
                      najwyższy poziom); strony przed pierwszą taką stroną
                      tworzą osobny plik wynikowy; każdy plik wynikowy
                      otrzymuje nazwę swojej zakładki:
                      Split.0.pdf, Split.1 Wprowadzenie.pdf, ...
  --even, --odd       jeden plik wynikowy ze stronami parzystymi lub
                      nieparzystymi

Opcje:
  -o, --output-folder FOLDER
                      katalog na pliki wynikowe (domyślnie: bieżący katalog)
  --name NAME         nazwa pliku wynikowego, bez &quot;/&quot; (domyślnie: Split.pdf);
                      numerowane pliki wynikowe to NAME bez &quot;.pdf&quot;, kropka,
                      indeks od 0 i &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf, ...
  --keep-password     chroni pliki wynikowe hasłem, które otworzyło FILE
  --password-file PATH
                      chroni pliki wynikowe hasłem z pierwszego wiersza PATH,
                      dokładnie w takiej postaci, w jakiej jest zapisane
                      (- czyta standardowe wejście); bez żadnej z tych opcji
                      pliki wynikowe nie mają hasła
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>zachowują wartości z pliku źródłowego</translation>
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
        <translation>Użycie: velumarc-cli merge [opcje] ITEM...

Scala pliki PDF w jeden, w podanej kolejności, tak jak scalanie w kreatorze.
ITEM to FILE albo FILE:CHOICE dla części jego stron:
  FILE:even, FILE:odd  strony parzyste lub nieparzyste
  FILE:1-3;7-9;        zakresy stron, każdy zakończony znakiem &apos;;&apos; (zakres
                       może być malejący)
  FILE:2,4,5,          pojedyncze strony, każda zakończona znakiem &apos;,&apos;
ITEM zawierający &apos;;&apos; należy w powłoce ująć w cudzysłów. FILE podany dwukrotnie
jest scalany dwukrotnie.

Opcje:
  --folder FOLDER     dodaje pliki PDF znalezione w FOLDER i jego
                      podkatalogach, w kolejności nazw, z liczbami
                      porównywanymi jak liczby (Split.2.pdf przed
                      Split.10.pdf), w tym miejscu listy (plik już obecny na
                      liście nie jest dodawany ponownie)
  -o, --output FILE   scalony plik (domyślnie: Merge.pdf w bieżącym katalogu)
  --bookmarks         zakładka dla każdego pliku, nazwana jak plik, nad jego
                      stronami; własne zakładki plików trafiają pod nią
  --blank-after-odd   pusta strona po każdym pliku o nieparzystej liczbie
                      wybranych stron, w rozmiarze i obrocie jego ostatniej
                      strony, aby każdy plik zaczynał się na stronie
                      nieparzystej
  --password-file PATH
                      chroni plik wynikowy hasłem z pierwszego wiersza PATH,
                      dokładnie w takiej postaci, w jakiej jest zapisane
                      (- czyta standardowe wejście)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>pozostają puste: scalanie nie zapisuje własnego opisu,
                      chyba że podano jedną z tych opcji</translation>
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
        <translation>Użycie: velumarc-cli COMMAND [opcje] ...

Dzieli i scala pliki PDF z poziomu powłoki, według zasad kreatora Velumarc.

Polecenia:
  info FILE...        liczba stron, rozmiar, szyfrowanie i opis plików PDF
  split FILE MODE     dzieli jeden plik PDF na kilka: według stron, rozmiaru,
                      zakresów stron, zakładek albo na strony parzyste lub
                      nieparzyste
  merge ITEM...       scala pliki PDF, każdy z wybranymi dla niego stronami

Uruchom &apos;velumarc-cli COMMAND --help&apos;, aby zobaczyć opcje polecenia.

Opcje:
  --version           wyświetla wersję
  -h, --help          wyświetla tę pomoc

Hasła nigdy nie są podawane jako argumenty: zobacz --password-file
i --input-password-file. Ctrl+C zatrzymuje działanie po bieżącym kroku; drugie
Ctrl+C zatrzymuje je natychmiast, nie pozostawiając niedokończonego pliku.

Kod wyjścia: 0 zakończono, 1 praca się nie powiodła, 2 błędny wiersz poleceń,
130 zatrzymano klawiszami Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>zaszyfrowany, otwiera się bez hasła</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>chroniony hasłem użytkownika</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Szyfrowanie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Naprawiony</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (bajtów: %2)</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>tak: plik jest uszkodzony i został odczytany z kopii naprawionej przez silnik stron</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>odczytywanie %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>zatrzymywanie po bieżącym kroku (naciśnij ponownie Ctrl+C, aby zatrzymać natychmiast)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>zatrzymano natychmiast; niedokończony plik wynikowy został usunięty</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: ten argument nie jest tekstem UTF-8; jako nazwa zmieniłby się w drodze przez program i wskazywałby inny plik albo żaden (zmień nazwę pliku, na przykład programem convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: nazwa bieżącego katalogu nie jest tekstem UTF-8, więc nazwy w nim zmieniałyby się w drodze przez program; podaj pełne ścieżki lub uruchom program z innego katalogu</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Odczytywanie</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Odczytywanie pliku nr %1: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>odczytywanie %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (strony „%2”)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>nie ma katalogu o tej nazwie do przeszukania</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>przeszukiwanie %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>plik wynikowy już istnieje; niczego nie zapisano (podaj --overwrite, aby go zastąpić)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>wybrane strony nie obejmują żadnej strony pliku (na przykład strony parzyste pliku jednostronicowego)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Scalanie</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>Scalanie %n pliku</numerusform>
            <numerusform>Scalanie %n plików</numerusform>
            <numerusform>Scalanie %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>zatrzymano: plik %1 nie został zapisany</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>zatrzymano podczas oczekiwania</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>zawiera ponad %1 bajtów; plik haseł zawiera jedno hasło w wierszu, każde o długości najwyżej %2 bajtów</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>pierwszy wiersz</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 jest dłuższy niż %2 bajtów, czyli najdłuższe hasło, jakie przyjmuje plik PDF</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 zawiera bajt zerowy, którego żadne hasło nie może zawierać</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 nie jest tekstem UTF-8; hasła są odczytywane jako UTF-8</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>wpisany tekst nie jest tekstem UTF-8 lub zawiera bajt zerowy i nie może zostać użyty jako hasło</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>nie można odczytać pliku haseł: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Nowe hasło pliku wynikowego: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>Powtórz nowe hasło: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>nie wpisano hasła pliku wynikowego</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>wpisane hasła się różnią</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: otwarto hasłem podanym wcześniej</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Hasło do %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>to hasło nie otwiera pliku</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>nie udało się wypróbować hasła na pliku</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>zatrzymano podczas próbowania haseł</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>żadne z haseł w %1 go nie otwiera</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>plik wymaga hasła; podaj je opcją --input-password-file PATH (brak terminala, by o nie zapytać)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>zatrzymano podczas pytania o hasło</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>plik wymaga hasła; nie podano hasła, które go otwiera</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>zapisywanie %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>łączenie %n pliku</numerusform>
            <numerusform>łączenie %n plików</numerusform>
            <numerusform>łączenie %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: łączenie %n pliku</numerusform>
            <numerusform>%1: łączenie %n plików</numerusform>
            <numerusform>%1: łączenie %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>stron</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: zapisywanie %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>plik jest zaszyfrowany i nie udało się utworzyć jego niezabezpieczonej kopii do podzielenia</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (i jeszcze %n podobny)</numerusform>
            <numerusform> (i jeszcze %n podobne)</numerusform>
            <numerusform> (i jeszcze %n podobnych)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>plik wynikowy tego podziału już istnieje%1; niczego nie zapisano (podaj --overwrite, aby zastąpić)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (i jeszcze %n plik wynikowy, który ten podział może zapisać)</numerusform>
            <numerusform> (i jeszcze %n pliki wynikowe, które ten podział może zapisać)</numerusform>
            <numerusform> (i jeszcze %n plików wynikowych, które ten podział może zapisać)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>nie zapisano: silnik stron niczego nie zapisał</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nie zapisano: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>pojawił się podczas podziału i nie został zastąpiony</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>zatrzymano: zapisano %n plik wynikowy</numerusform>
            <numerusform>zatrzymano: zapisano %n pliki wynikowe</numerusform>
            <numerusform>zatrzymano: zapisano %n plików wynikowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>zapisano %n plik wynikowy</numerusform>
            <numerusform>zapisano %n pliki wynikowe</numerusform>
            <numerusform>zapisano %n plików wynikowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>odczytywanie %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 str., %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Dzielenie</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>&amp;Opis pliku PDF</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;ytuł:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>T&amp;emat:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>Słowa k&amp;luczowe:</translation>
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
        <translation>Dzielenie i scalanie PDF</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Podziel jeden plik PDF na kilka lub scal kilka plików PDF w jeden</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;dzielenie;podział;scalanie;łączenie;strony;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Minimalizuj aplikację</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>Przywróć aplikację</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>Maksymalizuj aplikację</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>Nie znaleziono wybranego pliku PDF</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>Wybrany plik nie jest plikiem PDF</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>Format wybranego pliku PDF nie jest obsługiwany przez program.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>Wybrany plik PDF nie zawiera stron.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Wprowadź hasło.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Wprowadź prawidłowe hasło.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>dzieli jeden plik PDF na kilka lub scala kilka w jeden</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SKŁADNIA</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>OPIS</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
to kreator dla środowiska graficznego. Jego strona startowa pozwala podzielić
jeden plik PDF (według liczby stron w pliku wynikowym, rozmiaru, zakresów
stron albo na strony parzyste lub nieparzyste) lub scalić kilka plików PDF,
każdy z wybranymi dla niego stronami.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Z jednym plikiem PDF otwiera ścieżkę dzielenia z tym plikiem. Z kilkoma
otwiera listę scalania z plikami dodanymi w podanej kolejności.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Jednocześnie działa tylko jedna kopia programu.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>PLIKI</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>Dokument pomocy wyświetlany z menu Pomoc.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>dzielenie i scalanie plików PDF z poziomu powłoki</translation>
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
robi to samo co kreator
.BR velumarc (1),
ale z poziomu powłoki: dzieli jeden plik PDF na kilka i scala kilka w jeden,
z tymi samymi kontrolami, tymi samymi komunikatami, tymi samymi nazwami
plików wynikowych i tymi samymi plikami wynikowymi. Nie potrzebuje ekranu.
Może działać obok kreatora i obok innych swoich kopii.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>POLECENIA</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Wyświetla liczbę stron, rozmiar, stan szyfrowania oraz tytuł, autora, temat
i słowa kluczowe każdego pliku. Uszkodzony plik jest odczytywany z kopii
naprawionej przez silnik stron, o czym program informuje.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Dzieli \fIFILE\fR jednym z sześciu sposobów:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>pliki wynikowe po \fIN\fR stron, ostatni z pozostałymi stronami; \fIN\fR
zapisuje się wyłącznie cyframi;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>pliki wynikowe po około \fIKB\fR kilobajtów: każdy nieco przekracza ten rozmiar;
\fIKB\fR zapisuje się cyframi, z co najwyżej jedną kropką dziesiętną („1.5”);</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>jeden plik wynikowy na grupę z \fITEXT\fR. Grupa kończy się średnikiem; jej
strony łączą przecinki; zakres to \fIFIRST\fB\-\fILAST\fR i może być malejący.
„4;8;” tworzy dwa pliki wynikowe, ze stroną 4 i ze stroną 8; „1\-3;5,7;”
tworzy jeden ze stronami od 1 do 3 i jeden ze stronami 5 i 7. Ostatni
średnik można pominąć, a wokół liczb mogą stać spacje: „ 1\-3 ; 5” to
„1\-3;5;”. Każda grupa wskazuje stronę;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>nowy plik wynikowy na każdej stronie, do której prowadzi zakładka poziomu
\fILEVEL\fR lub wyższego (1 to najwyższy poziom), w kolejności stron; strony
przed pierwszą taką stroną tworzą osobny plik wynikowy. Kilka zakładek na
jednej stronie zaczyna jeden plik wynikowy; zakładki, które nie prowadzą do
żadnej strony pliku, nie zaczynają żadnego. Każdy plik wynikowy zachowuje
swoje zakładki;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>jeden plik wynikowy ze stronami parzystymi lub nieparzystymi.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Numerowane pliki wynikowe otrzymują nazwę pliku wynikowego bez „.pdf”,
kropkę, indeks liczony od 0 i „.pdf”: Split.0.pdf, Split.1.pdf i tak dalej.
Pliki wynikowe podziału według zakładek mają przed „.pdf” dodaną spację
i tytuł zakładki, od której się zaczynają, bez znaków, których nazwa pliku
w systemie Linux lub Windows nie może zawierać, i najwyżej 100 znaków:
„Split.3 Narzędzia.pdf”. Strony parzyste i nieparzyste trafiają do pliku
o samej nazwie wynikowej.</translation>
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
        <translation>Scala elementy w jeden plik, w podanej kolejności. Element to \fIFILE\fR
ze wszystkimi stronami albo \fIFILE\fB:\fICHOICE\fR z częścią stron:
\fBeven\fR, \fBodd\fR, lista zakresów, z których każdy kończy się średnikiem
(„1\-3;7\-9;”), albo lista stron, z których każda kończy się przecinkiem
(„2,4,5,”); podobnie jak w split ostatni znak końcowy można pominąć, a wokół
liczb mogą stać spacje. Element zawierający średnik należy w powłoce ująć
w cudzysłów. Plik podany dwukrotnie jest scalany dwukrotnie. Potrzebne są
co najmniej dwa pliki.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCJE</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Wszystkie polecenia</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Hasła do chronionych plików wejściowych, po jednym w wierszu; każde jest
próbowane na każdym pliku wejściowym, który wymaga hasła. \fIPATH\fR „\-”
czyta standardowe wejście. Bez tej opcji hasło jest pobierane z terminala, bez
wyświetlania, gdy standardowe wejście i standardowe wyjście błędów to ten sam
terminal; w przeciwnym razie działanie zostaje przerwane z podaniem nazwy
pliku.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Bez postępu i bez listy zapisanych plików.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Opisuje krok po kroku na standardowym wyjściu błędów, co jest robione.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>Wyświetla opcje polecenia.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Jedna tablica JSON z obiektem dla każdego pliku: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; lub
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
i \fBrepaired\fR; plik, którego nie można odczytać, ma \fBfile\fR i \fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Katalog na pliki wynikowe; domyślnie bieżący katalog.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Nazwa pliku wynikowego, zakończona na „.pdf”; domyślnie Split.pdf. Jest to
nazwa, nie ścieżka: nie zawiera „/” (katalog podaje się opcją \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Chroni pliki wynikowe hasłem, które otworzyło \fIFILE\fR.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Chroni pliki wynikowe hasłem z pierwszego wiersza \fIPATH\fR („\-” czyta
standardowe wejście, a na terminalu pyta dwukrotnie bez wyświetlania). Bez
tej opcji lub \fB\-\-keep\-password\fR pliki wynikowe nie mają hasła.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Dodaje pliki PDF znalezione w \fIFOLDER\fR i jego podkatalogach, w kolejności
nazw, z liczbami porównywanymi jak liczby (Split.2.pdf przed Split.10.pdf),
w tym miejscu listy, tak jak Dodaj katalog w kreatorze; plik już obecny na
liście nie jest dodawany ponownie.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>Scalony plik; domyślnie Merge.pdf w bieżącym katalogu.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Umieszcza nad stronami każdego pliku zakładkę nazwaną jak plik, tak jak
„Dodaj zakładkę dla każdego pliku” w kreatorze; własne zakładki plików
trafiają pod nią.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Po każdym pliku o nieparzystej liczbie wybranych stron dodaje pustą stronę
w rozmiarze i obrocie jego ostatniej wybranej strony, również po ostatnim
pliku, aby przy druku dwustronnym każdy plik zaczynał się na nieparzystej
stronie pliku wynikowego, tak jak „Dodaj pustą stronę po każdym pliku
o nieparzystej liczbie stron” w kreatorze. Puste strony nie mają zakładek
ani odnośników.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Chroni plik wynikowy hasłem z pierwszego wiersza \fIPATH\fR, tak jak w split.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split i merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Opis plików wynikowych. Przy podziale pola niepodane zachowują wartości
z pliku źródłowego. Scalanie nie zapisuje własnego opisu: plik wynikowy
otrzymuje opis tylko wtedy, gdy podano jedną z tych opcji, i tylko z podanymi
polami (pozostałe są puste).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>Nie zapisuje opisu w plikach wynikowych.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Zastępuje istniejące pliki wynikowe. Bez tej opcji działanie, które
zastąpiłoby plik, zatrzymuje się przed zapisaniem czegokolwiek i podaje nazwę
pliku; podział według rozmiaru, który poznaje liczbę plików wynikowych
dopiero w trakcie działania, liczy każdy plik wynikowy, jaki mógłby utworzyć.
Żaden plik wynikowy nigdy nie zastępuje katalogu ani dzielonego pliku.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>HASŁA</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Hasła nigdy nie są przyjmowane jako argumenty, bo pokazywałaby je lista
procesów: opcja taka jak \fB\-\-password\fR jest odrzucana z błędem użycia.
Istniejący plik wynikowy jest zastępowany wyłącznie kompletnym nowym plikiem.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Hasło jest przyjmowane dokładnie tak, jak zapisano je w wierszu: usuwany jest
tylko koniec wiersza („\\n” lub „\\r\\n”), odstępy wokół zostają. Wiersz to
tekst UTF-8 o długości najwyżej 127 bajtów (najdłuższe hasło, jakie przyjmuje
plik PDF) bez bajtu zerowego; plik z wierszem innego rodzaju jest odrzucany
z podaniem wiersza, podobnie jak plik haseł wejściowych większy niż 1 MiB.
Plik haseł może być potokiem: Ctrl+C kończy oczekiwanie na piszący do niego
proces.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>NAZWY PLIKÓW</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Nazwy są odczytywane jako tekst UTF-8. Nazwa, która nim nie jest (na przykład
bajty Latin-1 ze starego archiwum), zmieniłaby się w drodze przez program
i wskazywałaby inny plik, więc jest odrzucana: podana jako argument \(em
z błędem użycia; napotkana przez \fB\-\-folder\fR \(em z błędem, zanim
cokolwiek zostanie zapisane. W obu przypadkach nazwa jest wyświetlana
z każdym bajtem, którego nie da się zdekodować, zapisanym jako \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>PRZERYWANIE</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C (lub SIGTERM) zatrzymuje działanie tak jak przycisk Zatrzymaj
w kreatorze: kończy się ono po bieżącym kroku, a dotąd ukończone pliki
wynikowe pozostają. Scalanie zatrzymane, zanim zacznie się zapisywanie pliku
wynikowego, niczego nie zapisuje; zatrzymane w trakcie zapisywania kończy
plik w całości. Drugie Ctrl+C natychmiast kończy program: zapisywany plik
zostaje usunięty. Tak czy inaczej nie zostaje nic zapisanego do połowy, a kod
wyjścia to 130 (143 dla SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Zapisane pliki są wypisywane na standardowym wyjściu, po jednym w wierszu.
Gdy standardowe wyjście błędów jest terminalem, pokazuje ono pasek postępu
z liczbą ukończonych stron i zapisywanym plikiem. Każdy błąd to jeden wiersz
na standardowym wyjściu błędów z nazwą pliku i przyczyną.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>KOD WYJŚCIA</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Zakończono.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Praca się nie powiodła: nie można było odczytać pliku wejściowego, plik
wynikowy już istnieje albo silnik stron nie mógł zapisać pliku wynikowego.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Wiersz poleceń lub podana w nim wartość zostaje odrzucona: te same kontrole
co w polach kreatora, na przykład numer strony większy niż numer ostatniej
strony.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Zatrzymano klawiszami Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>PRZYKŁADY</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>ZOBACZ TAKŻE</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Zakres stron</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Pomoc programu Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Kliknij „Dalej”, aby kontynuować</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Kliknij „Zatrzymaj”, aby zatrzymać scalanie plików PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Wybierz pliki PDF do scalenia i ustaw zakres stron w ustawieniach scalania.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Pliki PDF do scalenia</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Liczba plików:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Proszę czekać, trwa dodawanie pliku do listy…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Ustaw zakres stron</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Zatrzy&amp;maj</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>Wybierz p&amp;liki</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>Dodaj pliki PDF do scalenia</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>Dod&amp;aj katalog</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>Wyszukaj pliki PDF w wybranym katalogu</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>&amp;Usuń plik</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>Usuń zaznaczone pliki PDF z listy</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Usuń wszystki&amp;e</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Usuń wszystkie pliki PDF z listy</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>Ustaw zak&amp;res stron</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Kliknij „Ustaw zakres stron”, aby wybrać zakres stron zaznaczonego pliku PDF.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Kliknij „Przesuń w górę”, aby przesunąć zaznaczony plik PDF o jedną pozycję w górę listy.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Prze&amp;suń w dół</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Kliknij „Przesuń w dół”, aby przesunąć zaznaczony plik PDF o jedną pozycję w dół listy.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>Przesuń na począ&amp;tek</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Kliknij „Przesuń na początek”, aby przesunąć zaznaczony plik PDF na pierwszą pozycję listy.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>Przesuń na &amp;koniec</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Kliknij „Przesuń na koniec”, aby przesunąć zaznaczony plik PDF na ostatnią pozycję listy.</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>Scalanie plików PDF, krok 2 z 2: położenie, opis i hasło scalonego pliku</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Pomoc programu Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Kliknij „Wstecz”, aby przejść do poprzedniej strony</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Łączna liczba plików PDF do scalenia:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Dodaj zakładkę dla każdego pli&amp;ku</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Umieszcza zakładki każdego pliku pod jedną zakładką o nazwie tego pliku</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Wybierz katalog docelowy dla wynikowego pliku PDF</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Wybierz katalog, w którym zostanie zapisany wynikowy plik PDF</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wskaż katalog docelowy</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nazwa wynikowego pliku PDF:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>&amp;Hasło użytkownika (wymagaj hasła do otwarcia dokumentu)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Scal</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Kliknij „Scal”, aby połączyć dokumenty PDF w jeden dokument PDF</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Kliknij „Zatrzymaj”, aby przerwać scalanie plików PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Proszę czekać na zakończenie bieżącej operacji…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>plik %1 z %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Ustawienia scalania pliku PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Wybrany plik PDF:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Zakresy stron</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Od strony</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Do strony</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Dodaj zakres stron do listy</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Usuń zakres stron z listy</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Odwróć zaznaczenie stron na liście</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Odznacz strony na liście</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>&amp;Wszystkie strony</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>Zaznacz strony &amp;parzyste</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>Zaznacz strony &amp;nieparzyste</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Zastosuj to ustawienie do wszystkich p&amp;lików PDF</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Wybierz &amp;zakres stron</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>Od st&amp;rony:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>Do s&amp;trony:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Do&amp;daj</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>Wybierz &amp;strony pliku PDF</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Odwróć zazna&amp;czenie</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>Odznacz wszyst&amp;ko</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Dodaj pliki PDF do listy, aby wykonać operację „%1”.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Przesuń na początek</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Przesuń na koniec</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>Scalanie plików PDF zostało zakończone. Położenie wynikowego pliku PDF:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>Strony wybrane dla tych plików PDF nie obejmują żadnej z ich stron (na przykład strony parzyste pliku jednostronicowego). Zmień ich ustawienia scalania:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>Trwa dodawanie plików PDF do listy.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Czy chcesz zatrzymać bieżącą operację?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>Na liście nie ma plików PDF do usunięcia.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Nie zaznaczono plików PDF do usunięcia.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>Na liście nie ma pliku PDF do usunięcia.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Czy na pewno usunąć wszystkie elementy z listy?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Zaznacz element listy, aby określić ustawienia scalania pliku PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Wybierz prawidłowe pliki PDF do scalenia.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Wybierz co najmniej dwa prawidłowe pliki PDF do scalenia.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Wybierz katalog, w którym mają zostać wyszukane pliki PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Zaszyfrowany plik</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Wszystkie strony parzyste</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Wszystkie strony nieparzyste</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>Na liście nie ma elementów do usunięcia.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Nie zaznaczono elementów do usunięcia.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Dodaj zakres stron pliku PDF, aby kontynuować scalanie.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Zaznacz strony pliku PDF, aby kontynuować scalanie.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>To ustawienie zostanie zastosowane do wszystkich plików PDF na liście, a wszystkie
dotychczasowe ustawienia zostaną odrzucone. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Proszę czekać, trwa scalanie plików PDF.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Wprowadź nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Wprowadź prawidłową nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>Hasło wynikowego pliku PDF nie może zawierać znaku cudzysłowu (&quot;). Wprowadź inne hasło.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>Hasło wynikowego pliku PDF jest za długie: może mieć najwyżej %1 bajtów (UTF-8). Wprowadź krótsze hasło.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>Plik jest używany lub otwarty przez innego użytkownika.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>Trwa scalanie plików PDF. Czy chcesz anulować scalanie?</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Aby przy druku dwustronnym każdy plik zaczynał się na prawej stronie</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Scalanie plików PDF nie powiodło się.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Dodaj pustą st&amp;ronę po każdym pliku o nieparzystej liczbie stron</translation>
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
        <translation>Podziel jeden plik PDF na kilka lub scal kilka w jeden</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc to kreator, który dzieli plik PDF na mniejsze pliki i scala kilka plików PDF w jeden.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Dzielenie według liczby stron na plik, rozmiaru pliku, zakresów stron albo zachowanie stron parzystych lub nieparzystych</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Scalanie plików w dowolnej kolejności, z wyborem wszystkich, parzystych lub nieparzystych stron, zakresów albo pojedynczych stron każdego z nich</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Otwiera pliki chronione hasłem i może zabezpieczyć wynik hasłem</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Ustawia tytuł, autora, temat i słowa kluczowe pliku wynikowego</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Wybór między dzieleniem a scalaniem</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Dzielenie podręcznika według zakładek</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Trwające dzielenie</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>Pliki do scalenia z wybranymi stronami</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>Wybieranie stron pliku na podstawie miniatur</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Kliknij lub naciśnij Esc, aby zamknąć</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Miniatury stron. Kliknięcie lub Ctrl+Spacja zaznacza lub odznacza stronę; dwukrotne kliknięcie lub Spacja pokazuje ją w powiększeniu; Ctrl z kółkiem myszy powiększa lub zmniejsza miniatury.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>Wybrany plik PDF jest chroniony hasłem</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>Wprowadź &amp;hasło:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>&amp;Ukryj hasło</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>Hasło &amp;użytkownika:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>&amp;Maskuj hasło znakami &apos; * &apos;</translation>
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
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>Nie można zapisać plików PDF w katalogu %1 (%2). Wybierz inny katalog.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 jest katalogiem; wynikowy plik PDF nie może go zastąpić.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 należy do innego użytkownika i nie może zostać zastąpiony w tym katalogu.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 to dzielony plik PDF; nie może zostać zastąpiony plikiem wynikowym.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>Nie można kontynuować dzielenia pliku PDF: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>nie można zapisać opisu w katalogu roboczym</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>Nie można utworzyć katalogu tymczasowego %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>Katalogu tymczasowego %1 nie można bezpiecznie używać: nie jest prywatnym katalogiem bieżącego użytkownika. Usuń go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>Nie można uczynić katalogu tymczasowego %1 prywatnym.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>Nie można utworzyć katalogu tymczasowego w %1.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>nazwa nie jest tekstem UTF-8 i zmieniłaby się w drodze przez program, wskazując inny plik; zmień nazwę pliku (na przykład programem convmv) i spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 (B)</translation>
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
        <translation>Nazwa pliku PDF:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>Dzielenie pliku PDF, krok 2 z 4: informacje o pliku</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informacje o wybranym pliku PDF</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Położenie pliku PDF:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Rozmiar pliku PDF:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Liczba stron:</translation>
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
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF według zakresów stron: średnik oddziela wynikowe pliki PDF, przecinek wybiera pojedyncze strony oryginalnego pliku PDF, a łącznik oznacza zakres stron. Przykłady:
 4;8; = Tworzy dwa pliki PDF: pierwszy zawiera tylko stronę 4, a drugi tylko stronę 8.
5,7; = Tworzy plik PDF ze stronami 5 i 7 oryginalnego pliku PDF.
7; = Tworzy plik PDF zawierający tylko stronę 7 oryginalnego pliku PDF.
1-9; = Tworzy plik PDF z pierwszymi 9 stronami oryginalnego pliku PDF.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF na wynikowe pliki PDF o podanym rozmiarze w KB. Na przykład jeśli oryginalny plik PDF ma 200 KB, a wprowadzisz 50 KB, zostaną utworzone 4 pliki PDF po 50 KB.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF według podanej liczby stron. Na przykład jeśli wprowadzisz 4, oryginalny plik PDF zostanie podzielony na kilka plików PDF, z których każdy zawiera 4 strony.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Wybierz tę opcję, aby utworzyć nowy plik PDF zawierający tylko parzyste strony oryginalnego pliku PDF.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Wybierz tę opcję, aby utworzyć nowy plik PDF zawierający tylko nieparzyste strony oryginalnego pliku PDF.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Wybierz tę opcję, aby podzielić oryginalny plik PDF według zakładek: nowy wynikowy plik PDF zaczyna się na każdej stronie, na którą wskazuje zakładka wybranego lub wyższego poziomu, i otrzymuje nazwę tej zakładki. Na przykład jeśli wybrano poziom 1, a zakładki „Wprowadzenie” i „Narzędzia” wskazują strony 3 i 9 pliku liczącego 12 stron, zostaną utworzone 3 pliki PDF ze stronami 1-2, 3-8 i 9-12: Split.0.pdf, Split.1 Wprowadzenie.pdf i Split.2 Narzędzia.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>Dzielenie pliku PDF, krok 3 z 4: sposób podziału</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Wybierz sposób podziału pliku PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>Podziel plik PDF według &amp;liczby stron</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>Podziel plik PDF według &amp;rozmiaru (KB)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>Podziel plik PDF według zakre&amp;su stron</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>Podziel plik PDF na strony p&amp;arzyste</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>Podziel plik PDF na strony &amp;nieparzyste</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Kliknij „Dalej”, aby kontynuować…</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Pomoc: %1</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Poziom zakładek</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Poziom 1 (najwyższy)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>Podziel plik PDF według za&amp;kładek</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>Dzielenie pliku PDF zakończyło się pomyślnie.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>Dzielenie pliku PDF zostało zakończone, ale nie udało się zapisać tych wynikowych plików PDF: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Dzielenie zakończone: zapisane wynikowe pliki PDF</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Źródłowy plik PDF:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Położenie podzielonych plików PDF:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Łączna liczba wynikowych plików PDF:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>Wynikowe pliki PDF</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>W katalogu %1; Enter lub dwukrotne kliknięcie otwiera plik</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Nazwy podzielonych plików PDF</translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>Dzielenie pliku PDF zostało zakończone, ale nie udało się zapisać tych wynikowych plików PDF: %1 i jeszcze %n inny.</numerusform>
            <numerusform>Dzielenie pliku PDF zostało zakończone, ale nie udało się zapisać tych wynikowych plików PDF: %1 i jeszcze %n inne.</numerusform>
            <numerusform>Dzielenie pliku PDF zostało zakończone, ale nie udało się zapisać tych wynikowych plików PDF: %1 i jeszcze %n innych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>Dzielenie pliku PDF zostało zatrzymane: zapisano %1 z %n wynikowego pliku PDF.</numerusform>
            <numerusform>Dzielenie pliku PDF zostało zatrzymane: zapisano %1 z %n wynikowych plików PDF.</numerusform>
            <numerusform>Dzielenie pliku PDF zostało zatrzymane: zapisano %1 z %n wynikowych plików PDF.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>Dzielenie pliku PDF zostało zatrzymane: zapisano %n wynikowy plik PDF.</numerusform>
            <numerusform>Dzielenie pliku PDF zostało zatrzymane: zapisano %n wynikowe pliki PDF.</numerusform>
            <numerusform>Dzielenie pliku PDF zostało zatrzymane: zapisano %n wynikowych plików PDF.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Proszę czekać, trwa dzielenie pliku PDF…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Czy chcesz zatrzymać dzielenie pliku PDF?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>Dzielenie pliku PDF, krok 4 z 4: położenie, opis i hasło plików wynikowych</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Proszę czekać, trwa dzielenie pliku PDF.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Wybierz katalog docelowy dla podzielonych plików PDF</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Wybierz katalog docelowy dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Wskaż katalog docelowy</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nazwa wynikowego pliku PDF:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Hasło wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Użyj &amp;istniejącego hasła dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>&amp;Bez hasła dla wynikowych plików PDF</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Proszę czekać na zakończenie bieżącej operacji…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>Po&amp;dziel</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Kliknij „Podziel”, aby rozpocząć dzielenie pliku PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Kliknij „Zatrzymaj”, aby zatrzymać dzielenie pliku PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>strona %1 z %2</translation>
    </message>
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>Ustaw nowe &amp;hasło dla wynikowych plików PDF</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Wybierz prawidłowy plik PDF do podzielenia.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Upuść tylko jeden plik PDF do podzielenia.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>Dzielenie pliku PDF, krok 1 z 4: plik do podzielenia</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Wybierz plik PDF do podzielenia</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>Wybierz p&amp;lik</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Wybierz plik PDF, który ma zostać podzielony na kilka plików PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Wprowadź liczbę stron, według której plik PDF ma zostać podzielony.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Wprowadź liczbę stron większą od zera, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>Liczba stron nie może być większa niż łączna liczba stron pliku PDF.
Wprowadź prawidłową liczbę stron, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Wprowadź rozmiar pliku, według którego plik PDF ma zostać podzielony.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Wprowadź rozmiar pliku większy od zera, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>Podany rozmiar jest większy niż rozmiar pliku. Wprowadź prawidłowy rozmiar, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Wprowadź zakres stron, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Wybierz poziom zakładek, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Wybierz poziom zakładek równy 1 lub wyższy, aby podzielić plik PDF.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>Plik PDF nie zawiera zakładek, więc nie można go podzielić według zakładek.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Wprowadź nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Wprowadź prawidłową nazwę pliku PDF.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>Źródłowy plik PDF nie jest chroniony hasłem.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Wprowadź dla wynikowego pliku PDF hasło bez znaków cudzysłowu (&quot;).</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Hasło źródłowego pliku PDF zawiera znak cudzysłowu (&quot;), więc nie można go zastosować do wynikowych plików PDF. Ustaw nowe hasło lub zrezygnuj z hasła.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>Hasło wynikowego pliku PDF jest za długie. Wprowadź hasło o długości najwyżej %1 bajtów (tyle samo zwykłych liter i cyfr, mniej innych znaków).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>Hasło źródłowego pliku PDF jest dłuższe niż %1 bajtów i nie można go zastosować do wynikowych plików PDF. Ustaw nowe hasło lub zrezygnuj z hasła.</translation>
    </message>
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>Nieprawidłowy format zakresu stron. Szczegóły można znaleźć w pomocy.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>Nieprawidłowy format zakresu stron: numer strony nie może być mniejszy niż jeden.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>Nieprawidłowy format zakresu stron: numer strony nie może być większy niż łączna liczba stron pliku PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Wybierz prawidłowy plik PDF, aby kontynuować dzielenie.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Start: dzielenie pliku PDF lub scalanie plików PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Wybierz, co zrobić z plikiem PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>P&amp;odziel plik PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>&amp;Scal pliki PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Wybierz tę opcję, aby na różne sposoby podzielić duży plik PDF na mniejsze pliki PDF.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Wybierz tę opcję, aby scalić wiele dokumentów PDF w jeden dokument PDF, wybierając zakres i kolejność stron.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Brak pliku wymaganego do uruchomienia programu. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Czy na pewno zamknąć aplikację?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Zatrzymaj bieżącą operację, aby zamknąć aplikację.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Wprowadź prawidłową ścieżkę katalogu, w którym mają zostać zapisane wynikowe pliki PDF.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Wprowadź hasło dla wynikowego pliku PDF.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>Nazwa tego pliku PDF nie jest tekstem UTF-8, więc program nie może otworzyć go pod tą nazwą. Zmień nazwę pliku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Wybierz katalog docelowy dla niezabezpieczonego pliku PDF</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>Nie można ukończyć operacji: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>Strona &amp;główna</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Kliknij „Strona główna”, aby przejść do strony głównej programu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Kliknij „Wstecz”, aby przejść do poprzedniej strony</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Strona internetowa programu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>Nie można wyświetlić następnej strony: %1</translation>
    </message>
    <message>
        <source>Click next to continue the application</source>
        <translation>Kliknij „Dalej”, aby kontynuować</translation>
    </message>
</context>
</TS>
