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
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>%1  v%2.%3</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>Het helpdocument is in het Engels.</translation>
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
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>er ontbreekt een optienaam vóór &quot;=&quot;</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split neemt één PDF-bestand; er is een tweede opgegeven</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vereist een waarde</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 vereist een naam; een lege naam duidt niets aan</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 is twee keer opgegeven</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>kies één manier van splitsen: --pages, --size, --ranges, --bookmarks, --even of --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: wachtwoorden worden nooit als argument aangenomen (ze zouden in de proceslijst te zien zijn); geef --password-file PATH voor het wachtwoord van de uitvoer, --input-password-file PATH voor beveiligde invoerbestanden (PATH - leest standaardinvoer)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 is geen optie van %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info vereist ten minste één PDF-bestand</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split vereist het te splitsen PDF-bestand</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>kies hoe er gesplitst wordt: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even of --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name neemt een bestandsnaam, geen pad: er staat geen &quot;/&quot; in (geef de map op met -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password en --password-file kunnen niet samen worden opgegeven</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge vereist de samen te voegen PDF-bestanden</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description laat geen ruimte voor --title, --author, --subject of --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file en --input-password-file kunnen niet allebei standaardinvoer lezen</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages neemt een geheel aantal pagina&apos;s, alleen in cijfers</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size neemt een grootte in KB, in cijfers met hoogstens één decimale punt (&quot;250&quot;, &quot;1.5&quot;)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges neemt groepen pagina&apos;s, elk eindigend op &apos;;&apos;: pagina&apos;s verbonden door &apos;,&apos; en bereiken FIRST-LAST, in cijfers (&quot;1-3;5,7;&quot;); elke groep noemt een pagina</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks neemt een niveau van de bladwijzerstructuur, alleen in cijfers</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>er is een opdracht nodig: info, split of merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>er is geen opdracht met die naam; de opdrachten zijn info, split en merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>eerst komt de opdracht: info, split of merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (zie %2)</translation>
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
                      wachtwoorden voor beveiligde invoerbestanden, één per
                      regel, elk geprobeerd op elk invoerbestand dat erom
                      vraagt (- leest standaardinvoer); zonder deze optie
                      wordt op de terminal om een wachtwoord gevraagd, en
                      zonder terminal stopt de uitvoering
  -q, --quiet         geen voortgang en geen lijst van geschreven bestanden
  -v, --verbose       stap voor stap op standaardfout melden wat er gebeurt
  -h, --help          deze hulp tonen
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
                      de beschrijving van de uitvoer; niet opgegeven velden
                      %1
  --no-description    geen beschrijving in de uitvoer schrijven
  --overwrite         bestaande uitvoer vervangen; zonder deze optie stopt de
                      uitvoering vóór het schrijven als er al uitvoer bestaat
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
        <translation>Gebruik: velumarc-cli info [opties] FILE...

Toont het aantal pagina&apos;s, de grootte, de versleuteling, en de titel, auteur,
het onderwerp en de trefwoorden van elk PDF-bestand. Een beschadigd bestand
wordt gelezen via de kopie die de pagina-engine repareert, en dat wordt
gemeld.

Opties:
  --json              één JSON-array met een object voor elk bestand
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
        <translation>Gebruik: velumarc-cli split FILE (--pages N | --size KB | --ranges TEXT |
                                  --bookmarks LEVEL | --even | --odd)
                                  [opties]

Splitst één PDF-bestand in meerdere, zoals het splitsen in de assistent.

Hoe te splitsen (een van):
  --pages N           uitvoerbestanden van elk N pagina&apos;s, het laatste met de
                      rest (N in cijfers)
  --size KB           uitvoerbestanden van elk ongeveer KB kilobytes (in
                      cijfers, met hoogstens één decimale punt)
  --ranges TEXT       één uitvoerbestand per groep van TEXT: groepen eindigen
                      op &apos;;&apos;, pagina&apos;s van een groep worden verbonden door
                      &apos;,&apos;, een bereik is FIRST-LAST (&quot;4;8;&quot;: twee
                      uitvoerbestanden, pagina 4 en pagina 8; &quot;1-3;5,7;&quot;:
                      pagina&apos;s 1 tot en met 3, dan pagina&apos;s 5 en 7)
  --bookmarks LEVEL   een nieuw uitvoerbestand bij elke pagina waarnaar een
                      bladwijzer van niveau LEVEL of hoger leidt (1 is het
                      hoogste niveau); pagina&apos;s vóór de eerste zulke pagina
                      vormen een eigen uitvoerbestand; elk uitvoerbestand
                      wordt naar zijn bladwijzer genoemd:
                      Split.0.pdf, Split.1 Inleiding.pdf, ...
  --even, --odd       één uitvoerbestand met de even of de oneven pagina&apos;s

Opties:
  -o, --output-folder FOLDER
                      waar de uitvoer terechtkomt (standaard: de huidige map)
  --name NAME         de naam van de uitvoer, zonder &quot;/&quot; (standaard:
                      Split.pdf); genummerde uitvoerbestanden heten NAME
                      zonder &quot;.pdf&quot;, een punt, de index vanaf 0 en &quot;.pdf&quot;:
                      Split.0.pdf, Split.1.pdf, ...
  --keep-password     de uitvoer beveiligen met het wachtwoord waarmee FILE
                      is geopend
  --password-file PATH
                      de uitvoer beveiligen met het wachtwoord op de eerste
                      regel van PATH, precies zoals het er staat (- leest
                      standaardinvoer); zonder een van beide opties krijgt
                      de uitvoer geen wachtwoord
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>behouden die van het bronbestand</translation>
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
        <translation>Gebruik: velumarc-cli merge [opties] ITEM...

Voegt PDF-bestanden samen tot één, in de opgegeven volgorde, zoals het
samenvoegen in de assistent. Een ITEM is FILE, of FILE:CHOICE voor een deel
van de pagina&apos;s:
  FILE:even, FILE:odd  de even of de oneven pagina&apos;s
  FILE:1-3;7-9;        paginabereiken, elk eindigend op &apos;;&apos; (een bereik mag
                       aflopen)
  FILE:2,4,5,          losse pagina&apos;s, elk eindigend op &apos;,&apos;
Zet in de shell aanhalingstekens rond een ITEM met &apos;;&apos;. Een FILE die twee keer
is opgegeven, wordt twee keer samengevoegd.

Opties:
  --folder FOLDER     de PDF-bestanden in FOLDER en de mappen daaronder
                      toevoegen, op naam gesorteerd met getallen als getallen
                      (Split.2.pdf vóór Split.10.pdf), op deze plaats in de
                      lijst (een bestand dat al in de lijst staat, wordt niet
                      opnieuw toegevoegd)
  -o, --output FILE   het samengevoegde bestand (standaard: Merge.pdf in de
                      huidige map)
  --bookmarks         een bladwijzer voor elk bestand, naar het bestand
                      genoemd, boven de pagina&apos;s ervan; de eigen bladwijzers
                      van de bestanden komen eronder
  --blank-after-odd   een lege pagina na elk bestand met een oneven aantal
                      gekozen pagina&apos;s, met het formaat en de draaiing van de
                      laatste, zodat elk bestand op een oneven pagina begint
  --password-file PATH
                      de uitvoer beveiligen met het wachtwoord op de eerste
                      regel van PATH, precies zoals het er staat (- leest
                      standaardinvoer)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>blijven leeg: samenvoegen schrijft zelf geen
                      beschrijving, tenzij een van deze opties is opgegeven</translation>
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
        <translation>Gebruik: velumarc-cli COMMAND [opties] ...

Splitst PDF-bestanden en voegt ze samen vanuit een shell, volgens de regels van
de Velumarc-assistent.

Opdrachten:
  info FILE...        aantal pagina&apos;s, grootte, versleuteling en beschrijving
                      van PDF-bestanden
  split FILE MODE     één PDF-bestand in meerdere splitsen: op pagina&apos;s, op
                      grootte, op paginabereiken, op bladwijzers, of in de
                      even of oneven pagina&apos;s
  merge ITEM...       PDF-bestanden samenvoegen, elk met de ervoor gekozen
                      pagina&apos;s

Voer &apos;velumarc-cli COMMAND --help&apos; uit voor de opties van een opdracht.

Opties:
  --version           de versie tonen
  -h, --help          deze hulp tonen

Wachtwoorden worden nooit als argument gegeven: zie --password-file en
--input-password-file. Ctrl+C stopt een uitvoering na de lopende stap; een
tweede Ctrl+C stopt meteen, zonder een onvoltooid bestand achter te laten.

Afsluitstatus: 0 voltooid, 1 het werk is mislukt, 2 de opdrachtregel is
onjuist, 130 gestopt met Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>versleuteld, opent zonder wachtwoord</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>beveiligd met een gebruikerswachtwoord</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Onderwerp</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Gerepareerd</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>ja: het bestand is beschadigd en is gelezen via de kopie die de pagina-engine heeft gerepareerd</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lezen van %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lezen van %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>geen</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>stoppen na de lopende stap (druk nogmaals op Ctrl+C om meteen te stoppen)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>meteen gestopt; de onvoltooide uitvoer is verwijderd</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: dit argument is geen UTF-8-tekst; als naam zou het onderweg door het programma veranderen en een ander bestand aanduiden, of geen enkel (hernoem het bestand, bijvoorbeeld met convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: de naam van de huidige map is geen UTF-8-tekst, dus namen daarin zouden onderweg door het programma veranderen; geef volledige paden op of start vanuit een andere map</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Bestand %1 lezen: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lezen van %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (pagina&apos;s &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>er is geen map met die naam om te doorzoeken</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>doorzoeken van %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>de uitvoer bestaat al; er is niets geschreven (geef --overwrite om deze te vervangen)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>de gekozen pagina&apos;s omvatten geen enkele pagina van het bestand (bijvoorbeeld de even pagina&apos;s van een bestand met één pagina)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Samenvoegen</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>Samenvoegen van %n bestand</numerusform>
            <numerusform>Samenvoegen van %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>gestopt: %1 is niet geschreven</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>gestopt tijdens het wachten</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>het bevat meer dan %1 bytes; een wachtwoordbestand bevat één wachtwoord per regel, elk van hoogstens %2 bytes</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>de eerste regel</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 is langer dan %2 bytes, het langste wachtwoord dat een PDF-bestand aanneemt</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 bevat een nulbyte, die geen wachtwoord kan bevatten</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 is geen UTF-8-tekst; wachtwoorden worden als UTF-8 gelezen</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>wat is getypt, is geen UTF-8-tekst of bevat een nulbyte, en kan niet als wachtwoord worden gebruikt</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>het wachtwoordbestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Nieuw wachtwoord voor de uitvoer: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>Nogmaals het nieuwe wachtwoord: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>er is geen wachtwoord voor de uitvoer getypt</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>de twee getypte wachtwoorden verschillen</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: geopend met een eerder opgegeven wachtwoord</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Wachtwoord voor %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>dat wachtwoord opent het bestand niet</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>het wachtwoord kon niet op het bestand worden geprobeerd</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>gestopt tijdens het proberen van de wachtwoorden</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>geen van de wachtwoorden in %1 opent het</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>het bestand vereist een wachtwoord; geef het op met --input-password-file PATH (geen terminal om het te vragen)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>gestopt tijdens het vragen om het wachtwoord</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>het bestand vereist een wachtwoord; geen van de opgegeven wachtwoorden opent het</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>schrijven van %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>samenvoegen van %n bestand</numerusform>
            <numerusform>samenvoegen van %n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: samenvoegen van %n bestand</numerusform>
            <numerusform>%1: samenvoegen van %n bestanden</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pagina&apos;s</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: schrijven van %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>het bestand kan niet worden geopend</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>het bestand is versleuteld en er kon geen onbeveiligde kopie van worden gemaakt om te splitsen</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (en nog %n zo’n geval)</numerusform>
            <numerusform> (en nog %n zulke gevallen)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>een uitvoerbestand van deze splitsing bestaat al%1; er is niets geschreven (geef --overwrite om te vervangen)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (en nog %n uitvoerbestand dat deze splitsing kan schrijven)</numerusform>
            <numerusform> (en nog %n uitvoerbestanden die deze splitsing kan schrijven)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>niet geschreven: de pagina-engine heeft niets geschreven</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>niet geschreven: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>is tijdens het splitsen verschenen en niet vervangen</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>gestopt: %n uitvoerbestand geschreven</numerusform>
            <numerusform>gestopt: %n uitvoerbestanden geschreven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n uitvoerbestand geschreven</numerusform>
            <numerusform>%n uitvoerbestanden geschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lezen van %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lezen van %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 pagina&apos;s, %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Splitsen</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Bes&amp;chrijving van het PDF-bestand</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>&amp;Auteur:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>Onderwer&amp;p:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>Tre&amp;fwoorden:</translation>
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
        <translation>PDF splitsen en samenvoegen</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Eén PDF-bestand in meerdere splitsen, of meerdere PDF-bestanden tot één samenvoegen</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;splitsen;samenvoegen;combineren;pagina&apos;s;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>De toepassing minimaliseren</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>De toepassing afsluiten</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>De toepassing herstellen</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>De toepassing maximaliseren</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>Het geselecteerde PDF-bestand is niet gevonden</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>Het geselecteerde bestand is geen PDF-bestand</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>De indeling van het geselecteerde PDF-bestand wordt niet door het programma ondersteund.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>Het geselecteerde PDF-bestand heeft geen pagina&apos;s.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Voer het wachtwoord in.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Voer een geldig wachtwoord in.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>één PDF-bestand in meerdere splitsen of meerdere tot één samenvoegen</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>OVERZICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHRIJVING</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
is een assistent voor de desktop. De startpagina biedt aan om één PDF-bestand
te splitsen (op een aantal pagina&apos;s per uitvoerbestand, op grootte, op
paginabereiken, of in de even of oneven pagina&apos;s) of om meerdere
PDF-bestanden samen te voegen, elk met de ervoor gekozen pagina&apos;s.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Met één PDF-bestand opent het de splitsweg met dat bestand. Met meerdere
opent het de samenvoeglijst met de bestanden in de opgegeven volgorde
toegevoegd.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Er draait telkens maar één exemplaar.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>BESTANDEN</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>Het helpdocument dat het menu Help toont.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>PDF-bestanden splitsen en samenvoegen vanuit een shell</translation>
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
doet wat de assistent
.BR velumarc (1)
doet, vanuit een shell: het splitst één PDF-bestand in meerdere en voegt
meerdere samen tot één, met dezelfde controles, dezelfde meldingen, dezelfde
uitvoernamen en dezelfde uitvoerbestanden. Het heeft geen beeldscherm nodig.
Het kan naast de assistent en naast andere exemplaren van zichzelf draaien.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>OPDRACHTEN</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Toont het aantal pagina&apos;s, de grootte, de versleuteling en de titel, auteur,
het onderwerp en de trefwoorden van elk bestand. Een beschadigd bestand wordt
gelezen via de kopie die de pagina-engine repareert, en dat wordt gemeld.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Splitst \fIFILE\fR op een van zes manieren:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>uitvoerbestanden van elk \fIN\fR pagina&apos;s, het laatste met de overige pagina&apos;s;
\fIN\fR wordt alleen in cijfers geschreven;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>uitvoerbestanden van elk ongeveer \fIKB\fR kilobytes: elk gaat net over de
grootte heen; \fIKB\fR wordt in cijfers geschreven, met hoogstens één decimale
punt (&quot;1.5&quot;);</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>één uitvoerbestand per groep van \fITEXT\fR. Een groep eindigt op een
puntkomma; de pagina&apos;s ervan worden verbonden door komma&apos;s; een bereik is
\fIFIRST\fB\-\fILAST\fR en mag aflopen. &quot;4;8;&quot; maakt twee uitvoerbestanden,
met pagina 4 en met pagina 8; &quot;1\-3;5,7;&quot; maakt er een met de pagina&apos;s 1 tot
en met 3 en een met de pagina&apos;s 5 en 7. De laatste puntkomma mag wegblijven,
en rond de getallen mogen spaties staan: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Elke groep
noemt een pagina;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>een nieuw uitvoerbestand bij elke pagina waarnaar een bladwijzer van niveau
\fILEVEL\fR of hoger leidt (1 is het hoogste niveau), in paginavolgorde; de
pagina&apos;s vóór de eerste zulke pagina vormen een eigen uitvoerbestand. Meerdere
bladwijzers op één pagina beginnen één uitvoerbestand; bladwijzers die naar
geen pagina van het bestand leiden, beginnen er geen. Elk uitvoerbestand
behoudt zijn eigen bladwijzers;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>één uitvoerbestand met de even of de oneven pagina&apos;s.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Genummerde uitvoerbestanden heten naar de uitvoernaam zonder &quot;.pdf&quot;, een punt,
de index geteld vanaf 0 en &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf enzovoort. De
uitvoerbestanden van een splitsing op bladwijzers krijgen vóór &quot;.pdf&quot; een
spatie en de titel van de bladwijzer waarmee ze beginnen, zonder de tekens die
een bestandsnaam onder Linux of Windows niet kan bevatten en met hoogstens 100
tekens: &quot;Split.3 Hulpmiddelen.pdf&quot;. De even en oneven pagina&apos;s gaan naar de
uitvoernaam zelf.</translation>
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
        <translation>Voegt de items samen tot één bestand, in de opgegeven volgorde. Een item is
een \fIFILE\fR met al zijn pagina&apos;s, of \fIFILE\fB:\fICHOICE\fR met een deel:
\fBeven\fR, \fBodd\fR, een lijst van bereiken die elk op een puntkomma eindigen
(&quot;1\-3;7\-9;&quot;), of een lijst van pagina&apos;s die elk op een komma eindigen
(&quot;2,4,5,&quot;); net als bij split mag het laatste scheidingsteken wegblijven en
mogen rond de getallen spaties staan. Zet in de shell aanhalingstekens rond
een item met een puntkomma. Een bestand dat twee keer is opgegeven, wordt
twee keer samengevoegd. Er zijn ten minste twee bestanden nodig.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Alle opdrachten</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Wachtwoorden voor beveiligde invoerbestanden, één per regel; elk wordt
geprobeerd op elk invoerbestand dat erom vraagt. \fIPATH\fR &quot;\-&quot; leest
standaardinvoer. Zonder deze optie wordt op de terminal om een wachtwoord
gevraagd, zonder echo, als standaardinvoer en standaardfout dezelfde terminal
zijn; anders stopt de uitvoering, met de naam van het bestand.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Geen voortgang en geen lijst van geschreven bestanden.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Stap voor stap op standaardfout melden wat er gebeurt.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>De opties van de opdracht tonen.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Eén JSON-array met een object voor elk bestand: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; of
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
en \fBrepaired\fR; een bestand dat niet kan worden gelezen, heeft \fBfile\fR en
\fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Waar de uitvoer terechtkomt; standaard de huidige map.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De uitvoernaam, eindigend op &quot;.pdf&quot;; standaard Split.pdf. Het is een naam,
geen pad: er staat geen &quot;/&quot; in (de map wordt opgegeven met \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De uitvoer beveiligen met het wachtwoord waarmee \fIFILE\fR is geopend.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De uitvoer beveiligen met het wachtwoord op de eerste regel van \fIPATH\fR
(&quot;\-&quot; leest standaardinvoer en vraagt op een terminal twee keer zonder echo).
Zonder deze optie of \fB\-\-keep\-password\fR krijgt de uitvoer geen
wachtwoord.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De PDF-bestanden in \fIFOLDER\fR en de mappen daaronder toevoegen, op naam
gesorteerd met getallen vergeleken als getallen (Split.2.pdf vóór
Split.10.pdf), op deze plaats in de lijst, zoals Map toevoegen in de
assistent; een bestand dat al in de lijst staat, wordt niet opnieuw
toegevoegd.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>Het samengevoegde bestand; standaard Merge.pdf in de huidige map.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Boven de pagina&apos;s van elk bestand een bladwijzer met de naam van het bestand
plaatsen, zoals &quot;Voor elk bestand een bladwijzer toevoegen&quot; in de assistent;
de eigen bladwijzers van de bestanden komen eronder.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Na elk bestand met een oneven aantal gekozen pagina&apos;s een lege pagina
toevoegen met het formaat en de draaiing van de laatste gekozen pagina, ook na
het laatste bestand, zodat elk bestand bij dubbelzijdig afdrukken op een
oneven pagina van de uitvoer begint, zoals &quot;Een lege pagina toevoegen na elk
bestand met een oneven aantal pagina&apos;s&quot; in de assistent. De lege pagina&apos;s
hebben geen bladwijzer en geen koppeling.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De uitvoer beveiligen met het wachtwoord op de eerste regel van \fIPATH\fR,
zoals bij split.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split en merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De beschrijving van de uitvoer. Bij een splitsing behouden niet opgegeven
velden die van het bronbestand. Samenvoegen schrijft zelf geen beschrijving:
de uitvoer krijgt er alleen een als een van deze opties is opgegeven, en dan
alleen met de opgegeven velden (de andere blijven leeg).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>Geen beschrijving in de uitvoer schrijven.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Bestaande uitvoer vervangen. Zonder deze optie stopt een uitvoering die een
bestand zou vervangen vóór er iets wordt geschreven, met de naam van het
bestand; een splitsing op grootte, die haar aantal uitvoerbestanden pas
tijdens het uitvoeren leert, telt elk uitvoerbestand dat ze zou kunnen maken.
Geen uitvoer vervangt ooit een map of het bestand dat wordt gesplitst.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>WACHTWOORDEN</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Wachtwoorden worden nooit als argument aangenomen, waar de proceslijst ze zou
tonen: een optie zoals \fB\-\-password\fR wordt geweigerd met een
gebruiksfout. Bestaande uitvoer wordt alleen vervangen door een volledig
nieuw bestand.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Een wachtwoord wordt precies zo genomen als het op zijn regel staat: alleen
het regeleinde (&quot;\\n&quot; of &quot;\\r\\n&quot;) wordt verwijderd, spaties eromheen blijven
staan. Een regel is UTF-8-tekst van hoogstens 127 bytes (het langste
wachtwoord dat een PDF-bestand aanneemt) zonder nulbyte; een bestand met een
regel van een andere soort wordt geweigerd, met vermelding van de regel, en
zo ook een invoerwachtwoordbestand van meer dan 1 MiB. Een wachtwoordbestand
mag een pipe zijn: Ctrl+C beëindigt het wachten op de schrijver ervan.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>BESTANDSNAMEN</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Namen worden als UTF-8-tekst gelezen. Een naam die dat niet is (Latin-1-bytes
uit een oud archief, bijvoorbeeld) zou onderweg door het programma veranderen
en een ander bestand aanduiden, dus wordt hij geweigerd: als argument
opgegeven, met een gebruiksfout; gevonden door \fB\-\-folder\fR, met een fout
voordat er iets is geschreven. In beide gevallen wordt de naam getoond met
elke byte die niet kan worden gedecodeerd geschreven als \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>ONDERBREKEN</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C (of SIGTERM) stopt een uitvoering zoals Stoppen in de assistent: ze
eindigt na de lopende stap en de tot dan toe voltooide uitvoerbestanden
blijven staan. Samenvoegen dat wordt gestopt voordat de uitvoer wordt
geschreven, schrijft niets; gestopt terwijl de uitvoer wordt geschreven,
maakt het die volledig af. Een tweede Ctrl+C beëindigt het programma meteen:
het bestand dat wordt geschreven, wordt verwijderd. Hoe dan ook blijft er
niets half geschreven achter, en de afsluitstatus is 130 (143 bij SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>UITVOER</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De geschreven bestanden worden op standaarduitvoer vermeld, één per regel.
Als standaardfout een terminal is, toont die een voortgangsbalk met de
voltooide pagina&apos;s en het bestand dat wordt geschreven. Elke fout is één regel
op standaardfout, met de naam van het bestand en de reden.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>AFSLUITSTATUS</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Voltooid.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Het werk is mislukt: een invoerbestand kon niet worden gelezen, een
uitvoerbestand bestaat al, of de pagina-engine kon een uitvoerbestand niet
schrijven.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>De opdrachtregel, of een waarde erop, wordt geweigerd: dezelfde controles als
bij de velden van de assistent, zoals een paginanummer na de laatste pagina.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Gestopt met Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>VOORBEELDEN</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>ZIE OOK</translation>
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
    <message>
        <source>S&amp;top</source>
        <translation>St&amp;oppen</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>Bestanden &amp;selecteren</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>PDF-bestanden toevoegen om samen te voegen</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>&amp;Map toevoegen</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>PDF-bestanden zoeken in de geselecteerde map</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>Bestand ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>De geselecteerde PDF-bestanden uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>All&amp;es verwijderen</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Alle PDF-bestanden uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>&amp;Paginabereik instellen</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Klik op ‘Paginabereik instellen’ om het paginabereik van het geselecteerde PDF-bestand te kiezen.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>Omhoo&amp;g</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Klik op ‘Omhoog’ om het geselecteerde PDF-bestand één positie omhoog te verplaatsen in de lijst.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Klik op ‘Omlaag’ om het geselecteerde PDF-bestand één positie omlaag te verplaatsen in de lijst.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>Naar het &amp;begin</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Klik op ‘Naar het begin’ om het geselecteerde PDF-bestand naar de eerste positie in de lijst te verplaatsen.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>Naar het ei&amp;nde</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Klik op ‘Naar het einde’ om het geselecteerde PDF-bestand naar de laatste positie in de lijst te verplaatsen.</translation>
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
        <translation>Voor elk bestand een bla&amp;dwijzer toevoegen</translation>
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
        <source>Add page range in the list</source>
        <translation>Paginabereik aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Paginabereik uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>De paginaselectie in de lijst omkeren</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>De pagina&apos;s in de lijst deselecteren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>A&amp;lle pagina&apos;s</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>&amp;Even pagina&apos;s selecteren</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>O&amp;neven pagina&apos;s selecteren</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Deze instelling op alle PDF-bestanden toe&amp;passen</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Pagina&amp;bereik selecteren</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot en met:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Toevoe&amp;gen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ve&amp;rwijderen</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>Pagina&apos;s van het PDF-bestand &amp;selecteren</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Selectie o&amp;mkeren</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>Alles &amp;deselecteren</translation>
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
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Zodat elk bestand bij dubbelzijdig afdrukken op een rechterpagina begint</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>De PDF-bestanden konden niet worden samengevoegd.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Een &amp;lege pagina toevoegen na elk bestand met een oneven aantal pagina&apos;s</translation>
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
        <translation>Eén PDF-bestand in meerdere splitsen, of meerdere tot één samenvoegen</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc is een assistent die een PDF-bestand in kleinere bestanden splitst en meerdere PDF-bestanden tot één samenvoegt.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Splitsen op aantal pagina&apos;s per bestand, op bestandsgrootte, op paginabereiken, of de even of oneven pagina&apos;s behouden</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Bestanden in elke gewenste volgorde samenvoegen, met van elk alle, even of oneven pagina&apos;s, paginabereiken of losse pagina&apos;s</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Opent met een wachtwoord beveiligde bestanden en kan het resultaat met een wachtwoord beveiligen</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Stelt de titel, auteur, het onderwerp en de trefwoorden van het resultaat in</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Kiezen tussen splitsen en samenvoegen</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Een handleiding bij haar bladwijzers splitsen</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Een splitsing die bezig is</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>Samen te voegen bestanden met hun gekozen pagina&apos;s</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>De pagina&apos;s van een bestand kiezen aan de hand van hun afbeeldingen</translation>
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
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>De tijdelijke map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>De tijdelijke map %1 kan niet veilig worden gebruikt: het is geen privémap van de huidige gebruiker. Verwijder de map en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>De tijdelijke map %1 kan niet privé worden gemaakt.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>In %1 kan geen tijdelijke map worden aangemaakt.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>de naam is geen UTF-8-tekst en zou onderweg door het programma veranderen, waardoor hij een ander bestand aanduidt; hernoem het bestand (bijvoorbeeld met convmv) en probeer het opnieuw</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 (bytes)</translation>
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
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>PDF-bestand splitsen op b&amp;ladwijzers</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>Het PDF-bestand is met succes gesplitst.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>Het PDF-bestand is gesplitst, maar deze PDF-uitvoerbestanden konden niet worden geschreven: %1.</translation>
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
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>Het PDF-bestand is gesplitst, maar deze PDF-uitvoerbestanden konden niet worden geschreven: %1 en nog %n.</numerusform>
            <numerusform>Het PDF-bestand is gesplitst, maar deze PDF-uitvoerbestanden konden niet worden geschreven: %1 en nog %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>Het splitsen van het PDF-bestand is gestopt: %1 van %n PDF-uitvoerbestand geschreven.</numerusform>
            <numerusform>Het splitsen van het PDF-bestand is gestopt: %1 van %n PDF-uitvoerbestanden geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>Het splitsen van het PDF-bestand is gestopt: %n PDF-uitvoerbestand is geschreven.</numerusform>
            <numerusform>Het splitsen van het PDF-bestand is gestopt: %n PDF-uitvoerbestanden zijn geschreven.</numerusform>
        </translation>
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
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>Nieuw wachtwoo&amp;rd instellen voor de PDF-uitvoerbestanden</translation>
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
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>De notatie van het paginabereik is ongeldig. Zie de help voor meer informatie.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>De notatie van het paginabereik is ongeldig: een paginanummer kan niet kleiner zijn dan één.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>De notatie van het paginabereik is ongeldig: een paginanummer kan niet groter zijn dan het totale aantal pagina&apos;s van het PDF-bestand.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Selecteer een geldig PDF-bestand om verder te gaan met splitsen.</translation>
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
    <message>
        <source>Click next to continue the application</source>
        <translation>Klik op ‘Volgende’ om verder te gaan</translation>
    </message>
</context>
</TS>
