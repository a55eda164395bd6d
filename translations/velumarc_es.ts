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
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Descri&amp;pción del archivo PDF</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Minimizar la aplicación</translation>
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
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>Contraseña de usuario (&amp;exigir una contraseña para abrir el documento)</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>Seleccionar las páginas pares</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>Seleccionar las páginas impares</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>Aplicar esta configuración a todos los archivos PDF</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>Seleccionar un intervalo de páginas</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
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
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Añadir el intervalo de páginas a la lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Quitar el intervalo de páginas de la lista</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>Seleccionar páginas del archivo PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Invertir la selección</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Invertir la selección de páginas de la lista</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Deseleccionar las páginas de la lista</translation>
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
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>Añadir una página en &amp;blanco tras cada archivo con un número impar de páginas</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Para que cada archivo empiece en una página derecha al imprimir a doble cara</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>No se han podido combinar los archivos PDF.</translation>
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
        <source>Split PDF file by bookmarks</source>
        <translation>Dividir el archivo PDF por marcadores</translation>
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
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>La división del archivo PDF ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>La división del archivo PDF ha finalizado, pero no se han podido escribir estos archivos PDF de salida: %1 y %2 más.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>La división del archivo PDF ha finalizado, pero no se han podido escribir estos archivos PDF de salida: %1.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>La división del archivo PDF se ha detenido: se han escrito %1 de %2 archivos PDF de salida.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>La división del archivo PDF se ha detenido: se han escrito %1 archivos PDF de salida.</translation>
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
        <translation>No aplicar ninguna contra&amp;seña a los archivos PDF de salida</translation>
    </message>
    <message>
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>Aplicar una nue&amp;va contraseña a los archivos PDF de salida</translation>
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
</context>
</TS>
