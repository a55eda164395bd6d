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
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>%1  v%2.%3</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>Le document d&apos;aide n&apos;existe qu&apos;en anglais.</translation>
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
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>il manque un nom d&apos;option devant « = »</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split prend un seul fichier PDF ; un second a été donné</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 a besoin d&apos;une valeur</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 a besoin d&apos;un nom ; un nom vide ne désigne rien</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 a été donné deux fois</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>choisissez un seul mode de division : --pages, --size, --ranges, --bookmarks, --even ou --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1 : les mots de passe ne sont jamais pris en arguments (ils seraient visibles dans la liste des processus) ; donnez --password-file PATH pour le mot de passe de la sortie, --input-password-file PATH pour les entrées protégées (PATH - lit l&apos;entrée standard)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info a besoin d&apos;au moins un fichier PDF</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split a besoin du fichier PDF à diviser</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>choisissez comment diviser : --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even ou --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name prend un nom de fichier, pas un chemin : il ne contient pas de « / » (donnez le dossier avec -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password et --password-file ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge a besoin des fichiers PDF à fusionner</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description ne laisse pas de place à --title, --author, --subject ou --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file et --input-password-file ne peuvent pas lire tous deux l&apos;entrée standard</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages prend un nombre entier de pages, en chiffres uniquement</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size prend une taille en Ko, en chiffres avec au plus un point décimal (« 250 », « 1.5 »)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges prend des groupes de pages, chacun terminé par « ; » : des pages séparées par « , » et des plages FIRST-LAST, en chiffres (« 1-3;5,7; ») ; chaque groupe désigne une page</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks prend un niveau du plan des signets, en chiffres uniquement</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>une commande est nécessaire : info, split ou merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>aucune commande ne porte ce nom ; les commandes sont info, split et merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>la commande vient en premier : info, split ou merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (voir %2)</translation>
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
                      mots de passe des fichiers d&apos;entrée protégés, un par
                      ligne, chacun essayé sur chaque entrée qui en demande
                      un (- lit l&apos;entrée standard) ; sans cette option, le
                      mot de passe est demandé sur le terminal, et sans
                      terminal l&apos;exécution s&apos;arrête
  -q, --quiet         ni progression, ni liste des fichiers écrits
  -v, --verbose       indique ce qui est fait, étape par étape, sur la sortie
                      d&apos;erreur standard
  -h, --help          affiche cette aide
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
                      la description des fichiers de sortie ; valeur des
                      champs non donnés :
                      %1
  --no-description    n&apos;écrit aucune description dans les fichiers de sortie
  --overwrite         remplace les fichiers de sortie existants ; sans cette
                      option, l&apos;exécution s&apos;arrête avant toute écriture
                      quand un fichier de sortie existe déjà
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
        <translation>Utilisation : velumarc-cli info [options] FILE...

Affiche le nombre de pages, la taille, l&apos;état du chiffrement, le titre,
l&apos;auteur, le sujet et les mots-clés de chaque fichier PDF. Un fichier
endommagé est lu à travers la copie que le moteur de pages répare, et le
signale.

Options :
  --json              un tableau JSON avec un objet pour chaque fichier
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
        <translation>Utilisation : velumarc-cli split FILE (--pages N | --size KB |
                                       --ranges TEXT | --bookmarks LEVEL |
                                       --even | --odd) [options]

Divise un fichier PDF en plusieurs, comme le fait la division de l&apos;assistant.

Mode de division (un seul) :
  --pages N           fichiers de N pages chacun, le dernier avec le reste
                      (N en chiffres)
  --size KB           fichiers d&apos;environ KB kilo-octets chacun (en chiffres,
                      avec au plus un point décimal)
  --ranges TEXT       un fichier par groupe de TEXT : les groupes se terminent
                      par « ; », les pages d&apos;un groupe sont séparées par
                      « , », une plage s&apos;écrit FIRST-LAST (« 4;8; » : deux
                      fichiers, page 4 et page 8 ; « 1-3;5,7; » : pages 1 à
                      3, puis pages 5 et 7)
  --bookmarks LEVEL   un nouveau fichier à chaque page vers laquelle mène un
                      signet de niveau LEVEL ou supérieur (1 est le niveau le
                      plus haut) ; les pages avant la première de ces pages
                      forment un fichier à part ; chaque fichier porte le nom
                      de son signet :
                      Split.0.pdf, Split.1 Introduction.pdf, ...
  --even, --odd       un fichier avec les pages paires ou impaires

Options :
  -o, --output-folder FOLDER
                      où vont les fichiers de sortie (par défaut : le dossier
                      courant)
  --name NAME         le nom de sortie, sans « / » (par défaut : Split.pdf) ;
                      les fichiers numérotés prennent NAME sans « .pdf », un
                      point, l&apos;indice compté à partir de 0 et « .pdf » :
                      Split.0.pdf, Split.1.pdf, ...
  --keep-password     protège les fichiers de sortie avec le mot de passe qui
                      a ouvert FILE
  --password-file PATH
                      protège les fichiers de sortie avec le mot de passe de
                      la première ligne de PATH, tel quel (- lit l&apos;entrée
                      standard) ; sans l&apos;une de ces options, les fichiers de
                      sortie n&apos;ont pas de mot de passe
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>celle de la source</translation>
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
        <translation>Utilisation : velumarc-cli merge [options] ITEM...

Fusionne des fichiers PDF en un seul, dans l&apos;ordre donné, comme le fait la
fusion de l&apos;assistant. Un ITEM est FILE, ou FILE:CHOICE pour une partie de ses
pages :
  FILE:even, FILE:odd  les pages paires ou impaires
  FILE:1-3;7-9;        des plages de pages, chacune terminée par « ; » (une
                       plage peut descendre)
  FILE:2,4,5,          des pages seules, chacune terminée par « , »
Protégez du shell par des guillemets un ITEM contenant « ; ». Un FILE donné deux
fois est fusionné deux fois.

Options :
  --folder FOLDER     ajoute les fichiers PDF trouvés dans FOLDER et en
                      dessous, dans l&apos;ordre des noms, les nombres comparés
                      comme des nombres (Split.2.pdf avant Split.10.pdf), à
                      cette place de la liste (un fichier déjà présent n&apos;est
                      pas ajouté de nouveau)
  -o, --output FILE   le fichier fusionné (par défaut : Merge.pdf dans le
                      dossier courant)
  --bookmarks         un signet pour chaque fichier, à son nom, au-dessus de
                      ses pages ; les signets propres des fichiers se placent
                      en dessous
  --blank-after-odd   une page blanche après chaque fichier dont le nombre de
                      pages choisies est impair, de la taille et de
                      l&apos;orientation de sa dernière page, pour que chaque
                      fichier commence sur une page impaire
  --password-file PATH
                      protège le fichier de sortie avec le mot de passe de la
                      première ligne de PATH, tel quel (- lit l&apos;entrée
                      standard)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>aucune, car la fusion n&apos;écrit de description
                      que si l&apos;une de ces options est donnée</translation>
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
        <translation>Utilisation : velumarc-cli COMMAND [options] ...

Divise et fusionne des fichiers PDF depuis un shell, selon les règles de
l&apos;assistant Velumarc.

Commandes :
  info FILE...        nombre de pages, taille, chiffrement et description de
                      fichiers PDF
  split FILE MODE     divise un fichier PDF en plusieurs : par pages, par
                      taille, par plages de pages, par signets, ou en ses
                      pages paires ou impaires
  merge ITEM...       fusionne des fichiers PDF, chacun avec les pages
                      choisies pour lui

Lancez « velumarc-cli COMMAND --help » pour les options d&apos;une commande.

Options :
  --version           affiche la version
  -h, --help          affiche cette aide

Les mots de passe ne sont jamais donnés en arguments : voir --password-file et
--input-password-file. Ctrl+C arrête une exécution après l&apos;étape en cours ; un
second Ctrl+C l&apos;arrête aussitôt, sans laisser de fichier inachevé.

Code de retour : 0 terminé, 1 le travail a échoué, 2 la ligne de commande est
incorrecte, 130 arrêté par Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>chiffré, s&apos;ouvre sans mot de passe</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>protégé par un mot de passe utilisateur</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Réparé</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 octets)</translation>
    </message>
    <message>
        <source>yes: the file is damaged, and was read through the copy the page engine repaired</source>
        <translation>oui : le fichier est endommagé et a été lu à travers la copie réparée par le moteur de pages</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lecture de %1</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>arrêt après l&apos;étape en cours (appuyez de nouveau sur Ctrl+C pour arrêter aussitôt)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>arrêté aussitôt ; le fichier de sortie inachevé a été supprimé</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1 : cet argument n&apos;est pas un texte UTF-8 ; comme nom, il changerait en traversant le programme et désignerait un autre fichier, ou aucun (renommez le fichier, par exemple avec convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1 : le nom du dossier courant n&apos;est pas un texte UTF-8, les noms qu&apos;il contient changeraient donc en traversant le programme ; donnez des chemins complets, ou lancez la commande depuis un autre dossier</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Lecture du fichier %1 : %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lecture de %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (pages « %2 »)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>aucun dossier de ce nom où chercher</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>recherche dans %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>le fichier de sortie existe déjà ; rien n&apos;a été écrit (donnez --overwrite pour le remplacer)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>les pages choisies ne retiennent aucune page du fichier (par exemple les pages paires d&apos;un fichier d&apos;une seule page)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Fusion</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>Fusion de %n fichier</numerusform>
            <numerusform>Fusion de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>arrêté : %1 n&apos;a pas été écrit</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>arrêté pendant l&apos;attente</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>il contient plus de %1 octets ; un fichier de mots de passe contient un mot de passe par ligne, chacun d&apos;au plus %2 octets</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>sa première ligne</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 dépasse %2 octets, le mot de passe le plus long qu&apos;accepte un fichier PDF</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 contient un octet nul, qu&apos;aucun mot de passe ne peut porter</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 n&apos;est pas un texte UTF-8 ; les mots de passe sont lus en UTF-8</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>ce qui a été saisi n&apos;est pas un texte UTF-8, ou contient un octet nul, et ne peut pas servir de mot de passe</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>le fichier de mots de passe ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Nouveau mot de passe du fichier de sortie : </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>Le nouveau mot de passe, encore une fois : </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>aucun mot de passe n&apos;a été saisi pour le fichier de sortie</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>les deux mots de passe saisis diffèrent</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1 : ouvert avec un mot de passe donné auparavant</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Mot de passe de %1 : </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>ce mot de passe n&apos;ouvre pas le fichier</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>le mot de passe n&apos;a pas pu être essayé sur le fichier</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>arrêté pendant l&apos;essai de ses mots de passe</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>aucun des mots de passe de %1 ne l&apos;ouvre</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>le fichier demande un mot de passe ; donnez-le avec --input-password-file PATH (aucun terminal où le demander)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>arrêté pendant la demande de son mot de passe</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>le fichier demande un mot de passe ; aucun de ceux donnés ne l&apos;ouvre</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>écriture de %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>assemblage de %n fichier</numerusform>
            <numerusform>assemblage de %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1 : assemblage de %n fichier</numerusform>
            <numerusform>%1 : assemblage de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1 : écriture de %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>le fichier est chiffré, et aucune copie non protégée n&apos;a pu en être faite pour le diviser</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (et %n autre de ce genre)</numerusform>
            <numerusform> (et %n autres de ce genre)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>un fichier de sortie de cette division existe déjà%1 ; rien n&apos;a été écrit (donnez --overwrite pour remplacer)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (et %n autre fichier de sortie que cette division peut écrire)</numerusform>
            <numerusform> (et %n autres fichiers de sortie que cette division peut écrire)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>non écrit : le moteur de pages n&apos;a rien écrit</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>non écrit : %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>est apparu pendant la division et n&apos;a pas été remplacé</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>arrêté : %n fichier de sortie écrit</numerusform>
            <numerusform>arrêté : %n fichiers de sortie écrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n fichier de sortie écrit</numerusform>
            <numerusform>%n fichiers de sortie écrits</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lecture de %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1 : %2 pages, %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Descr&amp;iption du fichier PDF</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Tit&amp;re&#xa0;:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>Aut&amp;eur&#xa0;:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>Su&amp;jet&#xa0;:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>M&amp;ots-clés&#xa0;:</translation>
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
        <translation>Outil de division et de fusion de PDF</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Diviser un fichier PDF en plusieurs, ou fusionner plusieurs fichiers PDF en un seul</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;diviser;fusionner;pages;assembler;scinder;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Réduire l&apos;application</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>Restaurer l&apos;application</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>Agrandir l&apos;application</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>Le fichier PDF sélectionné est introuvable</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>Le fichier sélectionné n&apos;est pas un fichier PDF</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>Le format du fichier PDF sélectionné n&apos;est pas pris en charge par le logiciel.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>Le fichier PDF sélectionné ne contient aucune page.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Veuillez saisir le mot de passe.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Veuillez saisir un mot de passe valide.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>diviser un fichier PDF en plusieurs, ou en fusionner plusieurs en un seul</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
est un assistant de bureau. Sa page d&apos;accueil propose de diviser un fichier PDF
(selon un nombre de pages par fichier, selon la taille, par plages de pages, ou
en ses pages paires ou impaires) ou de fusionner plusieurs fichiers PDF, chacun
avec les pages choisies pour lui.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Avec un fichier PDF en argument, il ouvre le chemin de division avec ce fichier.
Avec plusieurs, il ouvre la liste de fusion avec les fichiers ajoutés dans
l&apos;ordre donné.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Un seul exemplaire s&apos;exécute à la fois.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>FICHIERS</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>Le document d&apos;aide affiché par le menu Aide.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>diviser et fusionner des fichiers PDF depuis un shell</translation>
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
fait ce que fait l&apos;assistant
.BR velumarc (1),
depuis un shell\~: il divise un fichier PDF en plusieurs et en fusionne plusieurs
en un seul, avec les mêmes vérifications, les mêmes messages, les mêmes noms de
sortie et les mêmes fichiers de sortie. Il n&apos;a pas besoin d&apos;affichage. Il peut
s&apos;exécuter à côté de l&apos;assistant et d&apos;autres exemplaires de lui-même.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>COMMANDES</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Affiche le nombre de pages, la taille, l&apos;état du chiffrement, ainsi que le
titre, l&apos;auteur, le sujet et les mots-clés de chaque fichier. Un fichier
endommagé est lu à travers la copie que répare le moteur de pages, et le
signale.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Divise \fIFILE\fR de l&apos;une des six manières suivantes\~:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>fichiers de \fIN\fR pages chacun, le dernier avec les pages restantes\~; \fIN\fR
s&apos;écrit en chiffres uniquement\~;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>fichiers d&apos;environ \fIKB\fR kilo-octets chacun\~: chacun dépasse juste la
taille\~; \fIKB\fR s&apos;écrit en chiffres, avec au plus un point décimal («\~1.5\~»)\~;</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>un fichier par groupe de \fITEXT\fR. Un groupe se termine par un point-virgule\~;
ses pages sont séparées par des virgules\~; une plage s&apos;écrit
\fIFIRST\fB\-\fILAST\fR et peut descendre. «\~4;8;\~» donne deux fichiers, avec la
page 4 et avec la page 8\~; «\~1\-3;5,7;\~» en donne un avec les pages 1 à 3 et un
avec les pages 5 et 7. Le dernier point-virgule peut être omis, et des blancs
peuvent entourer les nombres\~: «\~1\-3\~; 5\~» vaut «\~1\-3;5;\~». Chaque groupe
désigne une page\~;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>un nouveau fichier à chaque page vers laquelle mène un signet de niveau
\fILEVEL\fR ou supérieur (1 est le niveau le plus haut), pris dans l&apos;ordre des
pages\~; les pages avant la première de ces pages forment un fichier à part.
Plusieurs signets sur une même page commencent un seul fichier\~; les signets qui
ne mènent à aucune page du fichier n&apos;en commencent aucun. Chaque fichier garde
ses propres signets\~;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>un fichier avec les pages paires ou les pages impaires.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Les fichiers numérotés prennent le nom de sortie sans «\~.pdf\~», un point,
l&apos;indice compté à partir de 0 et «\~.pdf\~»\~: Split.0.pdf, Split.1.pdf et ainsi
de suite. Les fichiers d&apos;une division par signets ajoutent, avant «\~.pdf\~», un
blanc et le titre du signet qui les commence, sans les caractères qu&apos;un nom de
fichier ne peut pas contenir sous Linux ou Windows et limité à 100 caractères\~:
«\~Split.3 Utilities.pdf\~». Les pages paires et impaires vont dans le fichier qui
porte le nom de sortie lui-même.</translation>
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
        <translation>Fusionne les éléments en un seul fichier, dans l&apos;ordre donné. Un élément est un
\fIFILE\fR avec toutes ses pages, ou \fIFILE\fB:\fICHOICE\fR avec une partie\~:
\fBeven\fR, \fBodd\fR, une liste de plages terminées chacune par un point-virgule
(«\~1\-3;7\-9;\~»), ou une liste de pages terminées chacune par une virgule
(«\~2,4,5,\~»)\~; comme pour split, la dernière terminaison peut être omise et des
blancs peuvent entourer les nombres. Protégez du shell
par des guillemets un élément contenant un point-virgule. Un fichier donné deux
fois est fusionné deux fois. Il faut au moins deux fichiers.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Toutes les commandes</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Mots de passe des fichiers d&apos;entrée protégés, un par ligne\~; chacun est essayé
sur chaque entrée qui en demande un. \fIPATH\fR «\~\-\~» lit l&apos;entrée standard.
Sans cette option, le mot de passe est demandé sur le terminal, sans écho,
quand l&apos;entrée standard et la sortie d&apos;erreur standard sont le même terminal\~;
sinon l&apos;exécution s&apos;arrête en nommant le fichier.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Ni progression, ni liste des fichiers écrits.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Indiquer ce qui est fait, étape par étape, sur la sortie d&apos;erreur standard.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>Afficher les options de la commande.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Un tableau JSON avec un objet pour chaque fichier\~: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR («\~none\~», «\~owner\-password\-only\~» ou
«\~user\-password\~»), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
et \fBrepaired\fR\~; un fichier illisible a \fBfile\fR et \fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Où vont les fichiers de sortie\~; par défaut, le dossier courant.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Le nom de sortie, terminé par «\~.pdf\~»\~; Split.pdf par défaut. C&apos;est un nom, pas
un chemin\~: il ne contient pas de «\~/\~» (le dossier se donne avec \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Protéger les fichiers de sortie avec le mot de passe qui a ouvert \fIFILE\fR.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Protéger les fichiers de sortie avec le mot de passe de la première ligne de
\fIPATH\fR («\~\-\~» lit l&apos;entrée standard et, sur un terminal, le demande deux fois
sans écho). Sans cette option ni \fB\-\-keep\-password\fR, les fichiers de sortie
n&apos;ont pas de mot de passe.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ajouter les fichiers PDF trouvés dans \fIFOLDER\fR et ses sous-dossiers, dans
l&apos;ordre des noms, les nombres comparés comme des nombres (Split.2.pdf avant
Split.10.pdf), à cette place de la liste, comme le fait «\~Ajouter un dossier\~»
dans l&apos;assistant\~; un fichier déjà présent n&apos;est pas ajouté de nouveau.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>Le fichier fusionné\~; Merge.pdf dans le dossier courant par défaut.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Placer un signet au nom de chaque fichier au-dessus de ses pages, comme le fait
«\~Ajouter un signet pour chaque fichier\~» dans l&apos;assistant\~; les signets propres
des fichiers se placent en dessous.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Après chaque fichier dont le nombre de pages choisies est impair, ajouter une
page blanche de la taille et de l&apos;orientation de sa dernière page choisie, le
dernier fichier compris, pour que chaque fichier commence sur une page impaire
du fichier de sortie en impression recto verso, comme le fait «\~Ajouter une page
blanche après chaque fichier ayant un nombre impair de pages\~» dans l&apos;assistant.
Les pages blanches ne portent ni signet ni lien.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Protéger le fichier de sortie avec le mot de passe de la première ligne de
\fIPATH\fR, comme pour split.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split et merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>La description des fichiers de sortie. Pour une division, les champs non donnés
gardent ceux de la source. Une fusion n&apos;écrit pas de description propre\~: son
fichier de sortie n&apos;en reçoit une que si l&apos;une de ces options est donnée, et
alors seulement avec les champs donnés (les autres restent vides).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>N&apos;écrire aucune description dans les fichiers de sortie.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Remplacer les fichiers de sortie qui existent déjà. Sans cette option, une
exécution qui remplacerait un fichier s&apos;arrête avant toute écriture et nomme le
fichier\~; une division par taille, qui ne connaît son nombre de fichiers qu&apos;en
s&apos;exécutant, compte chaque fichier qu&apos;elle pourrait créer. Aucun fichier de
sortie ne remplace jamais un dossier, ni le fichier en cours de division.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>MOTS DE PASSE</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Les mots de passe ne sont jamais pris en arguments, où la liste des processus
les montrerait\~: une option telle que \fB\-\-password\fR est refusée avec une
erreur d&apos;utilisation. Un fichier de sortie existant n&apos;est jamais remplacé que par
un nouveau fichier complet.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Un mot de passe est pris exactement tel que sa ligne le contient\~: seule la fin
de ligne («\~\\n\~» ou «\~\\r\\n\~») est retirée, les blancs autour restent. Une ligne
est un texte UTF-8 d&apos;au plus 127 octets (le mot de passe le plus long
qu&apos;accepte un fichier PDF) sans octet nul\~; un fichier ayant une ligne d&apos;une
autre sorte est refusé, en nommant la ligne, de même qu&apos;un fichier de mots de
passe d&apos;entrée de plus de 1 Mio. Un fichier de mots de passe peut être un tube\~:
Ctrl+C met fin à l&apos;attente de son rédacteur.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>NOMS DE FICHIERS</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Les noms sont lus comme du texte UTF-8. Un nom qui n&apos;en est pas (des octets
Latin-1 venant d&apos;une vieille archive, par exemple) changerait en traversant le
programme et désignerait un autre fichier\~; il est donc refusé\~: donné en
argument, avec une erreur d&apos;utilisation\~; rencontré par \fB\-\-folder\fR, avec un
échec avant toute écriture. Dans les deux cas, le nom est affiché avec chaque
octet qui ne se décode pas écrit \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>INTERRUPTION</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C (ou SIGTERM) arrête une exécution comme le fait «\~Arrêter\~» dans
l&apos;assistant\~: elle se termine après l&apos;étape en cours, et les fichiers de sortie
déjà terminés restent. Une fusion arrêtée avant l&apos;écriture de son fichier de
sortie n&apos;en écrit aucun\~; une fusion arrêtée pendant cette écriture l&apos;achève en
entier. Un second Ctrl+C met fin au programme aussitôt\~: le fichier en cours
d&apos;écriture est supprimé. Dans tous les cas, rien d&apos;écrit à moitié ne reste, et le
code de retour est 130 (143 pour SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Les fichiers écrits sont listés sur la sortie standard, un par ligne. Quand la
sortie d&apos;erreur standard est un terminal, elle affiche une barre de progression
avec les pages traitées et le fichier en cours d&apos;écriture. Chaque échec tient en
une ligne sur la sortie d&apos;erreur standard, nommant le fichier et la raison.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>CODE DE RETOUR</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Le travail a échoué\~: une entrée n&apos;a pas pu être lue, un fichier de sortie
existe déjà, ou le moteur de pages n&apos;a pas pu écrire un fichier de sortie.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>La ligne de commande, ou l&apos;une de ses valeurs, est refusée\~: les mêmes
vérifications que pour les champs de l&apos;assistant, comme un numéro de page
au-delà de la dernière page.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Arrêté par Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>EXEMPLES</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>VOIR AUSSI</translation>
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
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>Sélectionner des fic&amp;hiers</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>Ajouter des fichiers PDF à fusionner</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>Ajouter un d&amp;ossier</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>Rechercher des fichiers PDF dans le dossier sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>&amp;Retirer le fichier</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>Retirer de la liste les fichiers PDF sélectionnés</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Tout ret&amp;irer</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Retirer tous les fichiers PDF de la liste</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>P&amp;lage de pages</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Cliquez sur «&#xa0;Plage de pages&#xa0;» pour choisir la plage de pages du fichier PDF sélectionné.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Cliquez sur «&#xa0;Monter&#xa0;» pour déplacer le fichier PDF sélectionné d&apos;une place vers le haut dans la liste.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Cliquez sur «&#xa0;Descendre&#xa0;» pour déplacer le fichier PDF sélectionné d&apos;une place vers le bas dans la liste.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>En pr&amp;emier</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Cliquez sur «&#xa0;En premier&#xa0;» pour placer le fichier PDF sélectionné en première position dans la liste.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>En &amp;dernier</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Cliquez sur «&#xa0;En dernier&#xa0;» pour placer le fichier PDF sélectionné en dernière position dans la liste.</translation>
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
        <source>Add page range in the list</source>
        <translation>Ajouter la plage de pages à la liste</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Retirer la plage de pages de la liste</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Inverser la sélection des pages dans la liste</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Désélectionner les pages de la liste</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>&amp;Toutes les pages</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>Sélectionner les pages pai&amp;res</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>Sélectionner les pages i&amp;mpaires</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Appli&amp;quer ce paramètre à tous les fichiers PDF</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Sélectionner une p&amp;lage de pages</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;À&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Retir&amp;er</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>Sélectionner des pa&amp;ges du fichier PDF</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>Tout dé&amp;sélectionner</translation>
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
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Pour que chaque fichier commence sur une page de droite en impression recto verso</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>La fusion des fichiers PDF a échoué.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Ajouter une page &amp;blanche après chaque fichier ayant un nombre impair de pages</translation>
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
        <translation>Diviser un fichier PDF en plusieurs, ou en fusionner plusieurs en un seul</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc est un assistant qui divise un fichier PDF en fichiers plus petits et fusionne plusieurs fichiers PDF en un seul.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Diviser selon un nombre de pages par fichier, selon la taille de fichier, par plages de pages, ou garder les pages paires ou impaires</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Fusionner des fichiers dans n&apos;importe quel ordre, en choisissant pour chacun toutes les pages, les paires, les impaires, des plages ou des pages seules</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Ouvre les fichiers protégés par mot de passe et peut protéger le fichier de sortie par un mot de passe</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Définit le titre, l&apos;auteur, le sujet et les mots-clés du fichier de sortie</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Choisir entre division et fusion</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Diviser un manuel à ses signets</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Une division en cours</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>Fichiers à fusionner avec leur choix de pages</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>Choisir les pages d&apos;un fichier d&apos;après leurs aperçus</translation>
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
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>Le dossier temporaire %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>Le dossier temporaire %1 ne peut pas être utilisé en toute sécurité&#xa0;: ce n&apos;est pas un dossier privé de l&apos;utilisateur actuel. Veuillez le supprimer et réessayer.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>Le dossier temporaire %1 ne peut pas être rendu privé.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>Aucun dossier temporaire ne peut être créé dans %1.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>le nom n&apos;est pas un texte UTF-8 et changerait en traversant le programme, désignant un autre fichier&#xa0;; renommez-le (par exemple avec convmv) et réessayez</translation>
    </message>
</context>
<context>
    <name>SizeTexts</name>
    <message>
        <source>%1(Bytes)</source>
        <translation>%1 (octets)</translation>
    </message>
    <message>
        <source>%1(KB)</source>
        <translation>%1 (Ko)</translation>
    </message>
    <message>
        <source>%1(MB)</source>
        <translation>%1 (Mo)</translation>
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
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>Diviser le fichier PDF par s&amp;ignets</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>La division du fichier PDF s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>La division du fichier PDF est terminée, mais ces fichiers PDF de sortie n&apos;ont pas pu être écrits&#xa0;: %1.</translation>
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
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>La division du fichier PDF est terminée, mais ces fichiers PDF de sortie n&apos;ont pas pu être écrits&#xa0;: %1 et %n autre.</numerusform>
            <numerusform>La division du fichier PDF est terminée, mais ces fichiers PDF de sortie n&apos;ont pas pu être écrits&#xa0;: %1 et %n autres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>La division du fichier PDF a été arrêtée&#xa0;: %1 fichier PDF de sortie sur %n a été écrit.</numerusform>
            <numerusform>La division du fichier PDF a été arrêtée&#xa0;: %1 fichiers PDF de sortie sur %n ont été écrits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>La division du fichier PDF a été arrêtée&#xa0;: %n fichier PDF de sortie a été écrit.</numerusform>
            <numerusform>La division du fichier PDF a été arrêtée&#xa0;: %n fichiers PDF de sortie ont été écrits.</numerusform>
        </translation>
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
        <translation>Ne pas appli&amp;quer de mot de passe aux fichiers PDF de sortie</translation>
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
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>Appliquer un nou&amp;veau mot de passe aux fichiers PDF de sortie</translation>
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
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>Le format de la plage de pages n&apos;est pas valide&#xa0;; consultez l&apos;aide pour plus de détails.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>Le format de la plage de pages n&apos;est pas valide&#xa0;: un numéro de page ne peut pas être inférieur à un.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>Le format de la plage de pages n&apos;est pas valide&#xa0;: un numéro de page ne peut pas dépasser le nombre total de pages du fichier PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Veuillez sélectionner un fichier PDF valide pour poursuivre la division.</translation>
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
    <message>
        <source>Click next to continue the application</source>
        <translation>Cliquez sur «&#xa0;Suivant&#xa0;» pour continuer</translation>
    </message>
</context>
</TS>
