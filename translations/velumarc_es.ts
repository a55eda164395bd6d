<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Asistencia:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Ventas:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1  v%2.%3</source>
        <extracomment>%1 is the program&apos;s name, %2.%3 its version (2.0).</extracomment>
        <translation>%1  v%2.%3</translation>
    </message>
    <message>
        <source>The help document is in English.</source>
        <translation>El documento de ayuda solo está disponible en inglés.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>La aplicación ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>Dividir y combinar archivos PDF</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Procesando</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>falta el nombre de una opción antes de «=»</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split admite un solo archivo PDF; se ha indicado un segundo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 necesita un nombre; uno vacío no designa nada</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 se ha indicado dos veces</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>elija un solo modo de división: --pages, --size, --ranges, --bookmarks, --even o --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: las contraseñas nunca se admiten como argumentos (se verían en la lista de procesos); indique --password-file PATH para la contraseña de la salida y --input-password-file PATH para las entradas protegidas (PATH - lee la entrada estándar)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 no es una opción de %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info necesita al menos un archivo PDF</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split necesita el archivo PDF que se va a dividir</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>elija cómo dividir: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even o --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name admite un nombre de archivo, no una ruta: no contiene «/» (indique la carpeta con -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password y --password-file no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge necesita los archivos PDF que se van a combinar</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description no deja lugar para --title, --author, --subject ni --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file y --input-password-file no pueden leer ambos la entrada estándar</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages admite un número entero de páginas, solo en cifras</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size admite un tamaño en KB, en cifras con un punto decimal como máximo («250», «1.5»)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges admite grupos de páginas, cada uno terminado en «;»: páginas unidas por «,» e intervalos FIRST-LAST, en cifras («1-3;5,7;»); cada grupo designa una página</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks admite un nivel del esquema de marcadores, solo en cifras</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>se necesita una orden: info, split o merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>no hay ninguna orden con ese nombre; las órdenes son info, split y merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>la orden va primero: info, split o merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (consulte %2)</translation>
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
                      contraseñas de los archivos de entrada protegidos, una
                      por línea, cada una probada en toda entrada que pida
                      una (- lee la entrada estándar); sin esta opción, la
                      contraseña se pide en el terminal y, sin terminal, la
                      ejecución se detiene
  -q, --quiet         sin progreso ni lista de los archivos escritos
  -v, --verbose       indica lo que se hace, paso a paso, en la salida de
                      error estándar
  -h, --help          muestra esta ayuda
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
                      la descripción de los archivos de salida; valor de los
                      campos no indicados:
                      %1
  --no-description    no escribe ninguna descripción en los archivos de salida
  --overwrite         reemplaza los archivos de salida existentes; sin esta
                      opción, la ejecución se detiene antes de escribir nada
                      si ya existe un archivo de salida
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
        <translation>Uso: velumarc-cli info [opciones] FILE...

Muestra el número de páginas, el tamaño, el estado del cifrado, el título,
el autor, el asunto y las palabras clave de cada archivo PDF. Un archivo
dañado se lee a través de la copia que repara el motor de páginas, y así
se indica.

Opciones:
  --json              una matriz JSON con un objeto por cada archivo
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
                              [opciones]

Divide un archivo PDF en varios, como lo hace la división del asistente.

Modo de división (uno de ellos):
  --pages N           archivos de N páginas cada uno, el último con el resto
                      (N en cifras)
  --size KB           archivos de unos KB kilobytes cada uno (en cifras, con
                      un punto decimal como máximo)
  --ranges TEXT       un archivo por cada grupo de TEXT: los grupos terminan
                      en «;», las páginas de un grupo se unen con «,», un
                      intervalo es FIRST-LAST («4;8;»: dos archivos, página 4
                      y página 8; «1-3;5,7;»: páginas 1 a 3 y luego páginas
                      5 y 7)
  --bookmarks LEVEL   un archivo nuevo en cada página a la que lleva un
                      marcador de nivel LEVEL o superior (1 es el nivel más
                      alto); las páginas anteriores a la primera de ellas
                      forman un archivo propio; cada archivo recibe el nombre
                      de su marcador:
                      Split.0.pdf, Split.1 Introduction.pdf, ...
  --even, --odd       un archivo con las páginas pares o las impares

Opciones:
  -o, --output-folder FOLDER
                      dónde se guardan los archivos de salida (de forma
                      predeterminada, la carpeta actual)
  --name NAME         el nombre de salida, sin «/» (predeterminado: Split.pdf);
                      los archivos numerados se llaman NAME sin «.pdf», un
                      punto, el índice contado desde 0 y «.pdf»:
                      Split.0.pdf, Split.1.pdf, ...
  --keep-password     protege los archivos de salida con la contraseña que
                      abrió FILE
  --password-file PATH
                      protege los archivos de salida con la contraseña de la
                      primera línea de PATH, tal cual (- lee la entrada
                      estándar); sin ninguna de estas opciones, los archivos
                      de salida no llevan contraseña
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>el del archivo de origen</translation>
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
        <translation>Uso: velumarc-cli merge [opciones] ITEM...

Combina archivos PDF en uno solo, en el orden indicado, como lo hace la
combinación del asistente. Un ITEM es FILE, o FILE:CHOICE para algunas de sus
páginas:
  FILE:even, FILE:odd  las páginas pares o las impares
  FILE:1-3;7-9;        intervalos de páginas, cada uno terminado en «;» (un
                       intervalo puede ir hacia atrás)
  FILE:2,4,5,          páginas sueltas, cada una terminada en «,»
Ponga entre comillas para el shell un ITEM que contenga «;». Un FILE indicado
dos veces se combina dos veces.

Opciones:
  --folder FOLDER     añade los archivos PDF encontrados en FOLDER y debajo,
                      por orden de nombre con los números comparados como
                      números (Split.2.pdf antes de Split.10.pdf), en este
                      lugar de la lista (un archivo que ya está en la lista
                      no se vuelve a añadir)
  -o, --output FILE   el archivo combinado (predeterminado: Merge.pdf en la
                      carpeta actual)
  --bookmarks         un marcador por cada archivo, con su nombre, sobre sus
                      páginas; los marcadores propios de los archivos van
                      debajo
  --blank-after-odd   una página en blanco tras cada archivo cuyo número de
                      páginas elegidas sea impar, del tamaño y la rotación de
                      su última página, para que cada archivo empiece en una
                      página impar
  --password-file PATH
                      protege el archivo de salida con la contraseña de la
                      primera línea de PATH, tal cual (- lee la entrada
                      estándar)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>ninguno, ya que la combinación solo escribe una
                      descripción si se indica alguna de estas opciones</translation>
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
        <translation>Uso: velumarc-cli COMMAND [opciones] ...

Divide y combina archivos PDF desde un shell, con las reglas del asistente
Velumarc.

Órdenes:
  info FILE...        número de páginas, tamaño, cifrado y descripción de
                      archivos PDF
  split FILE MODE     divide un archivo PDF en varios: por páginas, por
                      tamaño, por intervalos de páginas, por marcadores, o en
                      sus páginas pares o impares
  merge ITEM...       combina archivos PDF, cada uno con las páginas elegidas
                      para él

Ejecute «velumarc-cli COMMAND --help» para ver las opciones de una orden.

Opciones:
  --version           muestra la versión
  -h, --help          muestra esta ayuda

Las contraseñas nunca se indican como argumentos: consulte --password-file y
--input-password-file. Ctrl+C detiene una ejecución tras el paso en curso; un
segundo Ctrl+C la detiene en el acto, sin dejar ningún archivo a medias.

Estado de salida: 0 hecho, 1 el trabajo ha fallado, 2 la línea de órdenes es
incorrecta, 130 detenido por Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>cifrado, se abre sin contraseña</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>protegido con una contraseña de usuario</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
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
        <translation>sí: el archivo está dañado y se ha leído a través de la copia que ha reparado el motor de páginas</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>leyendo %1</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>deteniendo tras el paso en curso (pulse Ctrl+C otra vez para detener en el acto)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>detenido en el acto; se ha eliminado el archivo de salida a medias</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: este argumento no es texto UTF-8; como nombre cambiaría a su paso por el programa y designaría otro archivo, o ninguno (cambie el nombre del archivo, por ejemplo con convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: el nombre de la carpeta actual no es texto UTF-8, así que los nombres que contiene cambiarían a su paso por el programa; indique rutas completas o ejecute la orden desde otra carpeta</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Leyendo el archivo %1: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>leyendo %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (páginas «%2»)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>no hay ninguna carpeta con ese nombre en la que buscar</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>buscando en %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>el archivo de salida ya existe; no se ha escrito nada (indique --overwrite para reemplazarlo)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>las páginas elegidas no incluyen ninguna página del archivo (por ejemplo, las páginas pares de un archivo de una sola página)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Combinando</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>Combinando %n archivo</numerusform>
            <numerusform>Combinando %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>detenido: %1 no se ha escrito</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>detenido mientras se esperaba</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>contiene más de %1 bytes; un archivo de contraseñas contiene una contraseña por línea, cada una de %2 bytes como máximo</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>su primera línea</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la línea %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 supera los %2 bytes, la contraseña más larga que admite un archivo PDF</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 contiene un byte nulo, que ninguna contraseña puede llevar</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 no es texto UTF-8; las contraseñas se leen como UTF-8</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>lo escrito no es texto UTF-8, o contiene un byte nulo, y no se puede usar como contraseña</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>no se puede leer el archivo de contraseñas: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Contraseña nueva para la salida: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>La contraseña nueva, otra vez: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>no se ha escrito ninguna contraseña para la salida</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>las dos contraseñas escritas no coinciden</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: abierto con una contraseña indicada antes</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>esa contraseña no abre el archivo</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>no se ha podido probar la contraseña en el archivo</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>detenido mientras se probaban sus contraseñas</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>ninguna de las contraseñas de %1 lo abre</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>el archivo necesita una contraseña; indíquela con --input-password-file PATH (no hay terminal en el que pedirla)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>detenido mientras se pedía su contraseña</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>el archivo necesita una contraseña; ninguna de las indicadas lo abre</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>escribiendo %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>uniendo %n archivo</numerusform>
            <numerusform>uniendo %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: uniendo %n archivo</numerusform>
            <numerusform>%1: uniendo %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: escribiendo %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>el archivo está cifrado y no se ha podido hacer una copia sin protección para dividirlo</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (y %n más como este)</numerusform>
            <numerusform> (y %n más como estos)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>ya existe un archivo de salida de esta división%1; no se ha escrito nada (indique --overwrite para reemplazarlo)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (y %n archivo de salida más que esta división puede escribir)</numerusform>
            <numerusform> (y %n archivos de salida más que esta división puede escribir)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>no escrito: el motor de páginas no ha escrito nada</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>no escrito: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>apareció durante la división y no se ha reemplazado</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>detenido: %n archivo de salida escrito</numerusform>
            <numerusform>detenido: %n archivos de salida escritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n archivo de salida escrito</numerusform>
            <numerusform>%n archivos de salida escritos</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>leyendo %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 páginas, %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Dividiendo</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Descri&amp;pción del archivo PDF</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>Títu&amp;lo:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>Auto&amp;r:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>A&amp;sunto:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>Palabras clav&amp;e:</translation>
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
        <translation>Divisor y combinador de PDF</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Dividir un archivo PDF en varios o combinar varios archivos PDF en uno solo</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;dividir;combinar;unir;páginas;juntar;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Minimizar la aplicación</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>Restaurar la aplicación</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>Maximizar la aplicación</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>No se encuentra el archivo PDF seleccionado</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>El archivo seleccionado no es un archivo PDF</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>El programa no admite el formato del archivo PDF seleccionado.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>El archivo PDF seleccionado no tiene páginas.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Introduzca una contraseña válida.</translation>
    </message>
</context>
<context>
    <name>ManPage</name>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>split one PDF file into several, or merge several into one</source>
        <translation>dividir un archivo PDF en varios, o combinar varios en uno solo</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SINOPSIS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPCI\[u00D3]N</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
es un asistente de escritorio. Su página de inicio ofrece dividir un archivo PDF
(por un número de páginas por archivo, por tamaño, por intervalos de páginas, o
en sus páginas pares o impares) o combinar varios archivos PDF, cada uno con las
páginas elegidas para él.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Con un archivo PDF, abre el camino de división con ese archivo. Con varios,
abre la lista de combinación con los archivos añadidos en el orden indicado.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Solo se ejecuta una copia a la vez.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>ARCHIVOS</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>El documento de ayuda que muestra el menú Ayuda.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>dividir y combinar archivos PDF desde un shell</translation>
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
hace lo que hace el asistente
.BR velumarc (1)
desde un shell: divide un archivo PDF en varios y combina varios en uno solo,
con las mismas comprobaciones, los mismos mensajes, los mismos nombres de salida
y los mismos archivos de salida. No necesita pantalla. Puede ejecutarse junto al
asistente y junto a otras copias de sí mismo.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>\[u00D3]RDENES</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Muestra el número de páginas, el tamaño, el estado del cifrado y el título, el
autor, el asunto y las palabras clave de cada archivo. Un archivo dañado se lee
a través de la copia que repara el motor de páginas, y así se indica.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Divide \fIFILE\fR de una de estas seis formas:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>archivos de \fIN\fR páginas cada uno, el último con las páginas restantes; \fIN\fR
se escribe solo en cifras;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>archivos de unos \fIKB\fR kilobytes cada uno: cada uno supera justo el tamaño;
\fIKB\fR se escribe en cifras, con un punto decimal como máximo («1.5»);</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>un archivo por cada grupo de \fITEXT\fR. Un grupo termina en punto y coma; sus
páginas se unen con comas; un intervalo es \fIFIRST\fB\-\fILAST\fR y puede ir
hacia atrás. «4;8;» da dos archivos, con la página 4 y con la página 8;
«1\-3;5,7;» da uno con las páginas 1 a 3 y otro con las páginas 5 y 7. El último
punto y coma puede omitirse, y puede haber espacios alrededor de los números:
« 1\-3 ; 5» equivale a «1\-3;5;». Cada grupo designa una página;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>un archivo nuevo en cada página a la que lleva un marcador de nivel
\fILEVEL\fR o superior (1 es el nivel más alto), en el orden de las páginas;
las páginas anteriores a la primera de ellas forman un archivo propio. Varios
marcadores en una misma página inician un solo archivo; los marcadores que no
llevan a ninguna página del archivo no inician ninguno. Cada archivo conserva
sus propios marcadores;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>un archivo con las páginas pares o con las impares.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Los archivos numerados se llaman como el nombre de salida sin «.pdf», un punto,
el índice contado desde 0 y «.pdf»: Split.0.pdf, Split.1.pdf, etc. Los archivos
de una división por marcadores añaden, antes de «.pdf», un espacio y el título
del marcador que los inicia, sin los caracteres que un nombre de archivo no
puede contener en Linux o Windows y con 100 caracteres como máximo:
«Split.3 Utilities.pdf». Las páginas pares o impares van al propio nombre de
salida.</translation>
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
        <translation>Combina los elementos en un solo archivo, en el orden indicado. Un elemento es
un \fIFILE\fR con todas sus páginas, o \fIFILE\fB:\fICHOICE\fR con algunas:
\fBeven\fR, \fBodd\fR, una lista de intervalos terminados cada uno en punto y
coma («1\-3;7\-9;»), o una lista de páginas terminadas cada una en coma
(«2,4,5,»); como en split, la última terminación puede omitirse y puede haber
espacios alrededor de los números. Ponga entre comillas
para el shell un elemento que contenga un punto y coma. Un archivo indicado dos
veces se combina dos veces. Se necesitan al menos dos archivos.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Todas las órdenes</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Contraseñas de los archivos de entrada protegidos, una por línea; cada una se
prueba en toda entrada que pida una. \fIPATH\fR «\-» lee la entrada estándar.
Sin esta opción, la contraseña se pide en el terminal, sin eco, cuando la
entrada estándar y la salida de error estándar son el mismo terminal; si no, la
ejecución se detiene indicando el archivo.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Sin progreso ni lista de los archivos escritos.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Indicar lo que se hace, paso a paso, en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>Mostrar las opciones de la orden.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Una matriz JSON con un objeto por cada archivo: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR («none», «owner\-password\-only» o
«user\-password»), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
y \fBrepaired\fR; un archivo que no se puede leer tiene \fBfile\fR y \fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Dónde se guardan los archivos de salida; de forma predeterminada, la carpeta actual.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>El nombre de salida, terminado en «.pdf»; Split.pdf de forma predeterminada.
Es un nombre, no una ruta: no contiene «/» (la carpeta se indica con \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Proteger los archivos de salida con la contraseña que abrió \fIFILE\fR.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Proteger los archivos de salida con la contraseña de la primera línea de
\fIPATH\fR («\-» lee la entrada estándar y, en un terminal, la pide dos veces sin
eco). Sin esta opción ni \fB\-\-keep\-password\fR, los archivos de salida no
llevan contraseña.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Añadir los archivos PDF encontrados en \fIFOLDER\fR y en sus subcarpetas, por
orden de nombre con los números comparados como números (Split.2.pdf antes de
Split.10.pdf), en este lugar de la lista, como hace «Añadir carpeta» en el
asistente; un archivo que ya está en la lista no se vuelve a añadir.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>El archivo combinado; Merge.pdf en la carpeta actual de forma predeterminada.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Poner un marcador con el nombre de cada archivo sobre sus páginas, como hace
«Añadir un marcador por cada archivo» en el asistente; los marcadores propios
de los archivos van debajo.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Tras cada archivo cuyo número de páginas elegidas sea impar, añadir una página
en blanco del tamaño y la rotación de su última página elegida, incluido el
último archivo, para que cada archivo empiece en una página impar de la salida
al imprimir a doble cara, como hace «Añadir una página en blanco tras cada
archivo con un número impar de páginas» en el asistente. Las páginas en blanco
no llevan marcadores ni enlaces.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Proteger el archivo de salida con la contraseña de la primera línea de
\fIPATH\fR, como en split.</translation>
    </message>
    <message>
        <source>split and merge</source>
        <translation>split y merge</translation>
    </message>
    <message>
        <source>The outputs&apos; description. For a split, fields not given keep the source&apos;s
own. A merge writes no description of its own: its output gets one only when
one of these options is given, and then only the fields given (the others
are left empty).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>La descripción de los archivos de salida. En una división, los campos no
indicados conservan los del origen. Una combinación no escribe una descripción
propia: su salida solo recibe una si se indica alguna de estas opciones, y
entonces solo con los campos indicados (los demás quedan vacíos).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>No escribir ninguna descripción en los archivos de salida.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Reemplazar los archivos de salida que ya existen. Sin esta opción, una
ejecución que fuera a reemplazar un archivo se detiene antes de escribir nada e
indica el archivo; una división por tamaño, que solo sabe su número de archivos
mientras se ejecuta, cuenta todos los archivos que podría crear. Ningún archivo
de salida reemplaza nunca una carpeta ni el archivo que se está dividiendo.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>CONTRASE\[u00D1]AS</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Las contraseñas nunca se admiten como argumentos, donde las mostraría la lista
de procesos: una opción como \fB\-\-password\fR se rechaza con un error de uso.
Un archivo de salida existente solo se reemplaza por un archivo nuevo completo.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Una contraseña se toma tal como la contiene su línea: solo se quita el final de
línea («\\n» o «\\r\\n»); los espacios a su alrededor se quedan. Una línea es texto
UTF-8 de 127 bytes como máximo (la contraseña más larga que admite un archivo
PDF) sin ningún byte nulo; un archivo con una línea de otro tipo se rechaza,
indicando la línea, igual que un archivo de contraseñas de entrada de más de
1 MiB. Un archivo de contraseñas puede ser una tubería: Ctrl+C pone fin a la
espera de quien escribe en ella.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>NOMBRES DE ARCHIVO</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Los nombres se leen como texto UTF-8. Un nombre que no lo sea (bytes Latin-1 de
un archivo comprimido antiguo, por ejemplo) cambiaría a su paso por el programa
y designaría otro archivo, así que se rechaza: indicado como argumento, con un
error de uso; encontrado por \fB\-\-folder\fR, con un fallo antes de escribir
nada. En ambos casos, el nombre se muestra con cada byte que no se puede
descodificar escrito como \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>INTERRUPCI\[u00D3]N</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C (o SIGTERM) detiene una ejecución como lo hace «Detener» en el
asistente: termina tras el paso en curso, y los archivos de salida ya
terminados se quedan. Una combinación detenida antes de que se escriba su
salida no escribe ninguna; una detenida mientras se escribe la salida la
termina entera. Un segundo Ctrl+C termina el programa en el acto: se elimina el
archivo que se está escribiendo. En ambos casos no queda nada escrito a medias,
y el estado de salida es 130 (143 con SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Los archivos escritos se listan en la salida estándar, uno por línea. Cuando
la salida de error estándar es un terminal, muestra una barra de progreso con
las páginas hechas y el archivo que se está escribiendo. Cada fallo es una
línea en la salida de error estándar, que indica el archivo y el motivo.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>ESTADO DE SALIDA</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>El trabajo ha fallado: no se ha podido leer una entrada, ya existe un archivo
de salida o el motor de páginas no ha podido escribir un archivo de salida.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>La línea de órdenes, o uno de sus valores, se rechaza: las mismas
comprobaciones que en los campos del asistente, como un número de página
posterior a la última página.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Detenido por Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>EJEMPLOS</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>V\[u00C9]ASE TAMBI\[u00C9]N</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>PDF Page Range</source>
        <translation>Intervalo de páginas</translation>
    </message>
</context>
<context>
    <name>MergeListPage</name>
    <message>
        <source>Help for Velumarc</source>
        <translation>Ayuda de Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Haga clic en «Siguiente» para continuar</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Haga clic en «Detener» para detener la combinación de los archivos PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Seleccione los archivos PDF que desea combinar y defina el intervalo de páginas en la configuración de combinación.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Ayuda del programa</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Archivos PDF para combinar</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Número de archivos:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Espere mientras se añaden los archivos a la lista…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Configurar intervalo de páginas</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Quitar archivo</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>&amp;Seleccionar archivos</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>Añadir archivos PDF para combinar</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>Añadir ca&amp;rpeta</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>Buscar archivos PDF en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>&amp;Quitar archivo</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>Quitar de la lista los archivos PDF seleccionados</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Quitar t&amp;odos</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Quitar todos los archivos PDF de la lista</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>&amp;Intervalo de páginas</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Haga clic en «Intervalo de páginas» para elegir el intervalo de páginas del archivo PDF seleccionado.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>Su&amp;bir</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Haga clic en «Subir» para mover el archivo PDF seleccionado una posición hacia arriba en la lista.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Haga clic en «Bajar» para mover el archivo PDF seleccionado una posición hacia abajo en la lista.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>Al &amp;principio</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Haga clic en «Al principio» para mover el archivo PDF seleccionado a la primera posición de la lista.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>Al &amp;final</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Haga clic en «Al final» para mover el archivo PDF seleccionado a la última posición de la lista.</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>Combinar archivos PDF, paso 2 de 2: ubicación, descripción y contraseña del archivo combinado</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Ayuda de Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Haga clic en «Atrás» para volver a la página anterior</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Número total de archivos PDF para combinar:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>Añadir un marcador por cada arc&amp;hivo</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Agrupar los marcadores de cada archivo bajo un marcador con el nombre del archivo</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Seleccionar la carpeta de destino del archivo PDF de salida</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Seleccionar la carpeta donde guardar el archivo PDF de salida</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Examinar para elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nombre del archivo PDF de salida:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>Contraseña de usuario (e&amp;xigir una contraseña para abrir el documento)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Co&amp;mbinar</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Haga clic en «Combinar» para combinar los documentos PDF en un único documento PDF</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Haga clic en «Detener» para cancelar la combinación de los archivos PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Espere a que termine el proceso en curso…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>archivo %1 de %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Configuración de combinación del archivo PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Archivo PDF seleccionado:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Intervalos de páginas</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Desde la página</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Hasta la página</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Añadir el intervalo de páginas a la lista</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Quitar el intervalo de páginas de la lista</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Invertir la selección de páginas de la lista</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Deseleccionar las páginas de la lista</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>&amp;Todas las páginas</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>Seleccionar las páginas &amp;pares</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>Seleccionar las páginas i&amp;mpares</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Aplicar esta configuración a t&amp;odos los archivos PDF</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Seleccionar un &amp;intervalo de páginas</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Añadi&amp;r</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>Seleccionar pá&amp;ginas del archivo PDF</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;vertir la selección</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>De&amp;seleccionar todo</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Añada archivos PDF a la lista para realizar la operación «%1».</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>La combinación de los archivos PDF ha finalizado. Ubicación del archivo PDF de salida:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>Las páginas elegidas para estos archivos PDF no incluyen ninguna de sus páginas (por ejemplo, las páginas pares de un archivo de una sola página). Cambie su configuración de combinación:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>Se están añadiendo archivos PDF a la lista.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>¿Desea detener el proceso en curso?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>La lista no contiene ningún archivo PDF que quitar.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>No hay ningún archivo PDF seleccionado para quitar.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>La lista no contiene ningún archivo PDF que quitar.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>¿Seguro que desea quitar todos los elementos de la lista?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Seleccione un elemento de la lista para definir su configuración de combinación.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Seleccione archivos PDF válidos para combinar.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Seleccione al menos dos archivos PDF válidos para combinar.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Seleccionar la carpeta donde buscar archivos PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Archivo cifrado</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Todas las páginas pares</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Todas las páginas impares</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>La lista no contiene ningún elemento que quitar.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>No hay ningún elemento seleccionado para quitar.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Añada un intervalo de páginas del archivo PDF para continuar con la combinación.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Seleccione páginas del archivo PDF para continuar con la combinación.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>Va a aplicar esta configuración a todos los archivos PDF de la lista. Se descartará toda la
configuración anterior. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Espere mientras se combinan los archivos PDF.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Introduzca el nombre del archivo PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Introduzca un nombre de archivo PDF válido.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>La contraseña del archivo PDF de salida no puede contener comillas dobles (&quot;). Introduzca otra contraseña.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>La contraseña del archivo PDF de salida es demasiado larga: puede tener como máximo %1 bytes (UTF-8). Introduzca una contraseña más corta.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>El archivo está en uso o abierto por otro usuario.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>Se están combinando los archivos PDF. ¿Desea cancelar la combinación?</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Para que cada archivo empiece en una página derecha al imprimir a doble cara</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>No se han podido combinar los archivos PDF.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Añadir una pá&amp;gina en blanco tras cada archivo con un número impar de páginas</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Dividir un archivo PDF en varios o combinar varios en uno solo</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc es un asistente que divide un archivo PDF en archivos más pequeños y combina varios archivos PDF en uno solo.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Dividir por un número de páginas por archivo, por tamaño de archivo, por intervalos de páginas, o conservar las páginas pares o impares</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Combinar archivos en cualquier orden, eligiendo de cada uno todas las páginas, las pares, las impares, intervalos o páginas sueltas</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Abre archivos protegidos con contraseña y puede proteger la salida con una contraseña</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Establece el título, el autor, el asunto y las palabras clave de la salida</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Elegir entre dividir y combinar</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Dividir un manual por sus marcadores</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Una división en curso</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>Archivos para combinar con sus páginas elegidas</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>Elegir las páginas de un archivo por sus miniaturas</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Click or press Escape to close</source>
        <translation>Haga clic o pulse Esc para cerrar</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Miniaturas de las páginas. Un clic o Ctrl+Espacio marca o desmarca una página; un doble clic o Espacio la muestra en grande; Ctrl con la rueda del ratón agranda o reduce las miniaturas.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>El archivo PDF seleccionado está protegido con contraseña</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>Introduzca la contra&amp;seña:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>&amp;Ocultar contraseña</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <source>&amp;User Password:</source>
        <translation>Contraseña de &amp;usuario:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>Usar «*» para &amp;ocultar las contraseñas</translation>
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
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>No se pueden escribir archivos PDF en la carpeta %1 (%2). Elija otra carpeta.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 es una carpeta; un archivo PDF de salida no puede reemplazarla.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 pertenece a otro usuario y no se puede reemplazar en esta carpeta.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 es el archivo PDF que se está dividiendo; no se puede reemplazar por un archivo de salida.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>No se ha podido continuar la división del archivo PDF: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>la descripción no se puede escribir en la carpeta de trabajo</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>La carpeta temporal %1 no se puede usar de forma segura: no es una carpeta privada del usuario actual. Elimínela e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>No se puede hacer privada la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>No se puede crear ninguna carpeta temporal en %1.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>el nombre no es texto UTF-8 y cambiaría a su paso por el programa, designando otro archivo; cámbielo (por ejemplo, con convmv) e inténtelo de nuevo</translation>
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
        <translation>Nombre del archivo PDF:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>Dividir un archivo PDF, paso 2 de 4: información sobre el archivo</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Información del archivo PDF seleccionado</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Ubicación del archivo PDF:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Tamaño del archivo PDF:</translation>
    </message>
    <message>
        <source>No. of Pages:</source>
        <translation>Número de páginas:</translation>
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
        <translation>Seleccione esta opción para dividir el archivo PDF original por intervalos de páginas: el punto y coma separa los archivos PDF de salida, la coma extrae páginas concretas del archivo PDF original y el guion indica un intervalo de páginas. Ejemplos:
 4;8; = crea dos archivos PDF: el primero contiene solo la página 4 y el segundo solo la página 8.
5,7; = crea un archivo PDF con las páginas 5 y 7 del archivo PDF original.
7; = crea un archivo PDF que contiene solo la página 7 del archivo PDF original.
1-9; = crea un archivo PDF con las 9 primeras páginas del archivo PDF original.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Seleccione esta opción para dividir el archivo PDF original según el tamaño indicado en KB. Por ejemplo, si el archivo PDF original ocupa 200 KB e introduce 50 KB, se crearán 4 archivos PDF de 50 KB cada uno.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Seleccione esta opción para dividir el archivo PDF original según el número de páginas indicado. Por ejemplo, si introduce 4, el archivo PDF original se dividirá en varios archivos PDF de 4 páginas cada uno.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Seleccione esta opción para crear un nuevo archivo PDF que contenga solo las páginas pares del archivo PDF original.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Seleccione esta opción para crear un nuevo archivo PDF que contenga solo las páginas impares del archivo PDF original.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Seleccione esta opción para dividir el archivo PDF original por sus marcadores: un nuevo archivo PDF de salida empieza en cada página a la que apunta un marcador del nivel elegido o de uno superior, y recibe el nombre de ese marcador. Por ejemplo, si se elige el nivel 1 y los marcadores «Introducción» y «Utilidades» apuntan a las páginas 3 y 9 de un archivo de 12 páginas, se crearán 3 archivos PDF con las páginas 1-2, 3-8 y 9-12: Split.0.pdf, Split.1 Introducción.pdf y Split.2 Utilidades.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>Dividir un archivo PDF, paso 3 de 4: modo de división</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Seleccionar las opciones de división del archivo PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>Dividir el archivo PDF por número de pá&amp;ginas</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>Dividir el archivo PDF por &amp;tamaño (KB)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>Dividir el archivo PDF por interva&amp;lo de páginas</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>Dividir el archivo PDF por páginas par&amp;es</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>Dividir el archivo PDF por páginas i&amp;mpares</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Ayuda del programa</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Haga clic en «Siguiente» para continuar</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Ayuda sobre: %1</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Nivel de marcador</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Nivel 1 (superior)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>Dividir el archivo PDF por ma&amp;rcadores</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>La división del archivo PDF ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>La división del archivo PDF ha finalizado, pero no se han podido escribir estos archivos PDF de salida: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>División finalizada: los archivos PDF de salida escritos</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Archivo PDF de origen:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Ubicación de los archivos PDF divididos:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Número total de archivos PDF de salida:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>Archivos PDF de salida</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>En %1; Intro o un doble clic abre uno</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Nombres de los archivos PDF divididos</translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>La división del archivo PDF ha finalizado, pero no se han podido escribir estos archivos PDF de salida: %1 y %n más.</numerusform>
            <numerusform>La división del archivo PDF ha finalizado, pero no se han podido escribir estos archivos PDF de salida: %1 y %n más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>La división del archivo PDF se ha detenido: se han escrito %1 de %n archivo PDF de salida.</numerusform>
            <numerusform>La división del archivo PDF se ha detenido: se han escrito %1 de %n archivos PDF de salida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>La división del archivo PDF se ha detenido: se ha escrito %n archivo PDF de salida.</numerusform>
            <numerusform>La división del archivo PDF se ha detenido: se han escrito %n archivos PDF de salida.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Espere mientras se divide el archivo PDF…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>¿Desea detener la división del archivo PDF?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>Dividir un archivo PDF, paso 4 de 4: ubicación, descripción y contraseña de los archivos de salida</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Ayuda del programa</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Espere mientras se divide el archivo PDF.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Seleccionar la carpeta de destino de los archivos PDF divididos</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Seleccionar la carpeta donde guardar los archivos PDF de salida</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Examinar para elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>&amp;Nombre del archivo PDF de salida:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Contraseña de los archivos PDF de salida</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Aplicar la contraseña e&amp;xistente a los archivos PDF de salida</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>No aplicar nin&amp;guna contraseña a los archivos PDF de salida</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Espere a que termine el proceso en curso…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Haga clic en «Dividir» para iniciar la división del archivo PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Haga clic en «Detener» para detener la división del archivo PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>Aplicar una nue&amp;va contraseña a los archivos PDF de salida</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Seleccione un archivo PDF válido para dividir.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Suelte solo un archivo PDF para dividir.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>Dividir un archivo PDF, paso 1 de 4: el archivo que se dividirá</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Seleccionar el archivo PDF para dividir</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>Seleccionar a&amp;rchivo</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Seleccionar el archivo PDF que se dividirá en varios archivos PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Introduzca el número de páginas por el que dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Introduzca un número de páginas mayor que cero para dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>El número de páginas no puede ser mayor que el total de páginas del archivo PDF.
Introduzca un número de páginas válido para dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Introduzca el tamaño de archivo por el que dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Introduzca un tamaño de archivo mayor que cero para dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>El tamaño es mayor que el del archivo. Introduzca un tamaño válido para dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Introduzca un intervalo de páginas para dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Elija el nivel de marcador por el que dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Elija un nivel de marcador de 1 o superior para dividir el archivo PDF.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>El archivo PDF no tiene marcadores, por lo que no se puede dividir por marcadores.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Introduzca el nombre del archivo PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Introduzca un nombre de archivo PDF válido.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>El archivo PDF de origen no está protegido con contraseña.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Introduzca para el archivo PDF de salida una contraseña sin comillas dobles (&quot;).</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>La contraseña del archivo PDF de origen contiene comillas dobles (&quot;), por lo que no se puede aplicar a los archivos PDF de salida. Aplique una contraseña nueva o ninguna.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>La contraseña del archivo PDF de salida es demasiado larga. Introduzca una contraseña de %1 bytes como máximo (otras tantas letras simples y cifras, menos caracteres de otro tipo).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>La contraseña del archivo PDF de origen supera los %1 bytes y no se puede aplicar a los archivos PDF de salida. Aplique una contraseña nueva o ninguna.</translation>
    </message>
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>El formato del intervalo de páginas no es válido; consulte la ayuda para obtener más información.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>El formato del intervalo de páginas no es válido: un número de página no puede ser menor que uno.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>El formato del intervalo de páginas no es válido: un número de página no puede ser mayor que el total de páginas del archivo PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Seleccione un archivo PDF válido para continuar con la división.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Inicio: dividir un archivo PDF o combinar archivos PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Elija cómo procesar el archivo PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>&amp;Dividir un archivo PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>Co&amp;mbinar archivos PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Seleccione esta opción para dividir un archivo PDF grande en archivos PDF más pequeños de distintas formas.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Seleccione esta opción para combinar varios documentos PDF en un único documento PDF, eligiendo el intervalo y el orden de las páginas.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Falta un archivo necesario para ejecutar el programa. Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>¿Seguro que desea cerrar la aplicación?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Detenga el proceso en curso para cerrar la aplicación.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Introduzca una ruta de carpeta válida para guardar los archivos PDF de salida.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Introduzca una contraseña para el archivo PDF de salida.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>El nombre de este archivo PDF no es texto UTF-8, por lo que el programa no puede abrirlo con ese nombre. Cambie el nombre del archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Seleccionar la carpeta donde guardar el archivo PDF sin protección</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>No se ha podido completar la operación: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Haga clic en «Inicio» para volver a la página de inicio</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Haga clic en «Atrás» para volver a la página anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Siguie&amp;nte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Sitio web del programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>No se puede mostrar la página siguiente: %1</translation>
    </message>
    <message>
        <source>Click next to continue the application</source>
        <translation>Haga clic en «Siguiente» para continuar</translation>
    </message>
</context>
</TS>
