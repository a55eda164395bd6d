<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Suporte:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Vendas:</translation>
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
        <translation>O documento de ajuda está em inglês.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Another instance of application is already running</source>
        <translation>O aplicativo já está em execução.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Split and merge PDF files</source>
        <translation>Dividir e mesclar arquivos PDF</translation>
    </message>
</context>
<context>
    <name>BusyAnimation</name>
    <message>
        <source>Working</source>
        <translation>Processando</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>an option name is missing before &quot;=&quot;</source>
        <translation>falta o nome de uma opção antes de &quot;=&quot;</translation>
    </message>
    <message>
        <source>split takes one PDF file; a second one was given</source>
        <translation>split aceita um só arquivo PDF; foi informado um segundo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 needs a name; an empty one names nothing</source>
        <translation>%1 precisa de um nome; um nome vazio não designa nada</translation>
    </message>
    <message>
        <source>%1 was given twice</source>
        <translation>%1 foi informado duas vezes</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>choose one way to split: --pages, --size, --ranges, --bookmarks, --even or --odd</source>
        <translation>escolha um único modo de divisão: --pages, --size, --ranges, --bookmarks, --even ou --odd</translation>
    </message>
    <message>
        <source>%1: passwords are never taken as arguments (they would show in the process list); give --password-file PATH for the output&apos;s password, --input-password-file PATH for protected inputs (PATH - reads standard input)</source>
        <translation>%1: senhas nunca são aceitas como argumentos (apareceriam na lista de processos); use --password-file PATH para a senha da saída e --input-password-file PATH para entradas protegidas (PATH - lê a entrada padrão)</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 não é uma opção de %2</translation>
    </message>
    <message>
        <source>info needs at least one PDF file</source>
        <translation>info precisa de pelo menos um arquivo PDF</translation>
    </message>
    <message>
        <source>split needs the PDF file to split</source>
        <translation>split precisa do arquivo PDF a dividir</translation>
    </message>
    <message>
        <source>choose how to split: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even or --odd</source>
        <translation>escolha como dividir: --pages N, --size KB, --ranges TEXT, --bookmarks LEVEL, --even ou --odd</translation>
    </message>
    <message>
        <source>--name takes a file name, not a path: it holds no &quot;/&quot; (give the folder with -o)</source>
        <translation>--name aceita um nome de arquivo, não um caminho: ele não contém &quot;/&quot; (informe a pasta com -o)</translation>
    </message>
    <message>
        <source>--keep-password and --password-file cannot be given together</source>
        <translation>--keep-password e --password-file não podem ser usados juntos</translation>
    </message>
    <message>
        <source>merge needs the PDF files to merge</source>
        <translation>merge precisa dos arquivos PDF a mesclar</translation>
    </message>
    <message>
        <source>--no-description leaves no room for --title, --author, --subject or --keywords</source>
        <translation>--no-description não admite --title, --author, --subject nem --keywords</translation>
    </message>
    <message>
        <source>--password-file and --input-password-file cannot both read standard input</source>
        <translation>--password-file e --input-password-file não podem ler ambos a entrada padrão</translation>
    </message>
    <message>
        <source>--pages takes a whole number of pages, in digits only</source>
        <translation>--pages aceita um número inteiro de páginas, só com algarismos</translation>
    </message>
    <message>
        <source>--size takes a size in KB, in digits with at most one decimal point (&quot;250&quot;, &quot;1.5&quot;)</source>
        <translation>--size aceita um tamanho em KB, em algarismos com no máximo um ponto decimal (&quot;250&quot;, &quot;1.5&quot;)</translation>
    </message>
    <message>
        <source>--ranges takes groups of pages, each ending in &apos;;&apos;: pages joined by &apos;,&apos; and spans FIRST-LAST, in digits (&quot;1-3;5,7;&quot;); every group names a page</source>
        <translation>--ranges aceita grupos de páginas, cada um terminado em &apos;;&apos;: páginas unidas por &apos;,&apos; e intervalos FIRST-LAST, em algarismos (&quot;1-3;5,7;&quot;); cada grupo indica uma página</translation>
    </message>
    <message>
        <source>--bookmarks takes a level of the outline, in digits only</source>
        <translation>--bookmarks aceita um nível da estrutura de marcadores, só com algarismos</translation>
    </message>
    <message>
        <source>a command is needed: info, split or merge</source>
        <translation>é preciso um comando: info, split ou merge</translation>
    </message>
    <message>
        <source>there is no command of that name; the commands are info, split and merge</source>
        <translation>não há comando com esse nome; os comandos são info, split e merge</translation>
    </message>
    <message>
        <source>a command comes first: info, split or merge</source>
        <translation>o comando vem primeiro: info, split ou merge</translation>
    </message>
</context>
<context>
    <name>CliConsole</name>
    <message>
        <source>%1 (see %2)</source>
        <translation>%1 (veja %2)</translation>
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
                      senhas para arquivos de entrada protegidos, uma por
                      linha, cada uma testada em toda entrada que pedir senha
                      (- lê a entrada padrão); sem ela, a senha é pedida no
                      terminal, e sem terminal a execução para
  -q, --quiet         sem progresso e sem a lista dos arquivos gravados
  -v, --verbose       informa o que é feito, passo a passo, na saída de erro
                      padrão
  -h, --help          mostra esta ajuda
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
                      a descrição das saídas; os campos não informados
                      %1
  --no-description    não grava nenhuma descrição nas saídas
  --overwrite         substitui saídas existentes; sem ela, a execução para
                      antes de gravar qualquer coisa quando uma saída já existe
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
        <translation>Uso: velumarc-cli info [opções] FILE...

Mostra o número de páginas, o tamanho, o estado de criptografia, o título, o
autor, o assunto e as palavras-chave de cada arquivo PDF. Um arquivo
danificado é lido pela cópia que o mecanismo de páginas repara, e isso é
informado.

Opções:
  --json              um array JSON com um objeto para cada arquivo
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
                              [opções]

Divide um arquivo PDF em vários, como faz a divisão do assistente.

Como dividir (uma das opções):
  --pages N           saídas de N páginas cada, a última com o resto
                      (N em algarismos)
  --size KB           saídas de cerca de KB kilobytes cada (em algarismos,
                      com no máximo um ponto decimal)
  --ranges TEXT       uma saída por grupo de TEXT: os grupos terminam em &apos;;&apos;,
                      as páginas de um grupo são unidas por &apos;,&apos;, um intervalo
                      é FIRST-LAST (&quot;4;8;&quot;: duas saídas, página 4 e página 8;
                      &quot;1-3;5,7;&quot;: páginas 1 a 3, depois páginas 5 e 7)
  --bookmarks LEVEL   uma nova saída em cada página à qual leva um marcador
                      do nível LEVEL ou superior (1 é o nível mais alto); as
                      páginas antes da primeira dessas páginas formam uma
                      saída própria; cada saída recebe o nome do seu
                      marcador: Split.0.pdf, Split.1 Introdução.pdf, ...
  --even, --odd       uma saída com as páginas pares ou com as ímpares

Opções:
  -o, --output-folder FOLDER
                      onde ficam as saídas (padrão: a pasta atual)
  --name NAME         o nome da saída, sem &quot;/&quot; (padrão: Split.pdf); as saídas
                      numeradas são NAME sem &quot;.pdf&quot;, um ponto, o índice a
                      partir de 0 e &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf, ...
  --keep-password     protege as saídas com a senha que abriu FILE
  --password-file PATH
                      protege as saídas com a senha da primeira linha de
                      PATH, exatamente como está (- lê a entrada padrão);
                      sem nenhuma dessas opções, as saídas ficam sem senha
</translation>
    </message>
    <message>
        <source>the source&apos;s own</source>
        <translation>ficam com os valores do arquivo de origem</translation>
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
        <translation>Uso: velumarc-cli merge [opções] ITEM...

Mescla arquivos PDF em um só, na ordem informada, como faz a mesclagem do
assistente. Um ITEM é FILE, ou FILE:CHOICE para algumas de suas páginas:
  FILE:even, FILE:odd  as páginas pares ou as ímpares
  FILE:1-3;7-9;        intervalos de páginas, cada um terminado em &apos;;&apos; (um
                       intervalo pode ser decrescente)
  FILE:2,4,5,          páginas avulsas, cada uma terminada em &apos;,&apos;
Ponha entre aspas, no shell, um ITEM que contenha &apos;;&apos;. Um FILE informado duas
vezes é mesclado duas vezes.

Opções:
  --folder FOLDER     adiciona os arquivos PDF encontrados em FOLDER e abaixo
                      dela, em ordem de nome com números comparados como
                      números (Split.2.pdf antes de Split.10.pdf), neste ponto
                      da lista (um arquivo já listado não é adicionado de novo)
  -o, --output FILE   o arquivo mesclado (padrão: Merge.pdf na pasta atual)
  --bookmarks         um marcador para cada arquivo, com o nome dele, sobre
                      suas páginas; os marcadores do próprio arquivo ficam
                      abaixo dele
  --blank-after-odd   uma página em branco após cada arquivo cujas páginas
                      escolhidas são em número ímpar, do tamanho e da rotação
                      da última delas, para que cada arquivo comece em uma
                      página ímpar
  --password-file PATH
                      protege a saída com a senha da primeira linha de PATH,
                      exatamente como está (- lê a entrada padrão)
</translation>
    </message>
    <message>
        <source>nothing: the merge writes no description of
                      its own unless one of these is given</source>
        <translation>ficam vazios: a mesclagem não grava descrição própria,
                      a menos que uma destas opções seja informada</translation>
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
        <translation>Uso: velumarc-cli COMMAND [opções] ...

Divide e mescla arquivos PDF a partir de um shell, com as regras do assistente
Velumarc.

Comandos:
  info FILE...        número de páginas, tamanho, criptografia e descrição de
                      arquivos PDF
  split FILE MODE     divide um arquivo PDF em vários: por páginas, por
                      tamanho, por intervalos de páginas, por marcadores ou
                      nas suas páginas pares ou ímpares
  merge ITEM...       mescla arquivos PDF, cada um com as páginas escolhidas
                      para ele

Execute &apos;velumarc-cli COMMAND --help&apos; para ver as opções de um comando.

Opções:
  --version           mostra a versão
  -h, --help          mostra esta ajuda

Senhas nunca são informadas como argumentos: veja --password-file e
--input-password-file. Ctrl+C interrompe uma execução após a etapa em
andamento; um segundo Ctrl+C a interrompe imediatamente, sem deixar nenhum
arquivo inacabado.

Status de saída: 0 concluído, 1 o trabalho falhou, 2 a linha de comando está
errada, 130 interrompido por Ctrl+C.
</translation>
    </message>
</context>
<context>
    <name>CliInfo</name>
    <message>
        <source>encrypted, opens without a password</source>
        <translation>criptografado, abre sem senha</translation>
    </message>
    <message>
        <source>protected by a user password</source>
        <translation>protegido por senha de usuário</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptografia</translation>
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
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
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
        <translation>sim: o arquivo está danificado e foi lido pela cópia que o mecanismo de páginas reparou</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lendo %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No encryption.</extracomment>
        <translation>nenhuma</translation>
    </message>
</context>
<context>
    <name>CliInterrupt</name>
    <message>
        <source>stopping after the step in progress (press Ctrl+C again to stop at once)</source>
        <translation>parando após a etapa em andamento (pressione Ctrl+C de novo para parar imediatamente)</translation>
    </message>
    <message>
        <source>stopped at once; the unfinished output was removed</source>
        <translation>parado imediatamente; a saída inacabada foi removida</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>%1: this argument is not UTF-8 text; as a name it would change on its way through the program and name another file, or none (rename the file, for example with convmv)</source>
        <translation>%1: este argumento não é texto UTF-8; como nome, ele mudaria ao passar pelo programa e designaria outro arquivo, ou nenhum (renomeie o arquivo, por exemplo com convmv)</translation>
    </message>
    <message>
        <source>%1: the current folder&apos;s name is not UTF-8 text, so names in it would change on their way through the program; give whole paths, or run from another folder</source>
        <translation>%1: o nome da pasta atual não é texto UTF-8, por isso os nomes nela mudariam ao passar pelo programa; informe caminhos completos ou execute a partir de outra pasta</translation>
    </message>
</context>
<context>
    <name>CliMerge</name>
    <message>
        <source>Reading</source>
        <translation>Lendo</translation>
    </message>
    <message>
        <source>Reading file %1: %2</source>
        <translation>Lendo o arquivo %1: %2</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lendo %1</translation>
    </message>
    <message>
        <source>%1 (pages &quot;%2&quot;)</source>
        <translation>%1 (páginas &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>no folder of that name to search</source>
        <translation>não há pasta com esse nome para pesquisar</translation>
    </message>
    <message>
        <source>searching %1</source>
        <translation>pesquisando %1</translation>
    </message>
    <message>
        <source>the output exists already; nothing was written (give --overwrite to replace it)</source>
        <translation>a saída já existe; nada foi gravado (use --overwrite para substituí-la)</translation>
    </message>
    <message>
        <source>the pages chosen take none of the file&apos;s pages (for example, the even pages of a one-page file)</source>
        <translation>as páginas escolhidas não incluem nenhuma página do arquivo (por exemplo, as páginas pares de um arquivo de uma só página)</translation>
    </message>
    <message>
        <source>Merging</source>
        <translation>Mesclando</translation>
    </message>
    <message numerus="yes">
        <source>Merging %n files</source>
        <translation>
            <numerusform>Mesclando %n arquivo</numerusform>
            <numerusform>Mesclando %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>stopped: %1 was not written</source>
        <translation>interrompido: %1 não foi gravado</translation>
    </message>
</context>
<context>
    <name>CliPassword</name>
    <message>
        <source>stopped while waiting for it</source>
        <translation>interrompido durante a espera</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes; a password file holds one password a line, each of at most %2 bytes</source>
        <translation>ele contém mais de %1 bytes; um arquivo de senhas contém uma senha por linha, cada uma com no máximo %2 bytes</translation>
    </message>
    <message>
        <source>its first line</source>
        <translation>sua primeira linha</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>a linha %1</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the longest password a PDF file takes</source>
        <translation>%1 tem mais de %2 bytes, o tamanho máximo de senha que um arquivo PDF aceita</translation>
    </message>
    <message>
        <source>%1 holds a zero byte, which no password can carry</source>
        <translation>%1 contém um byte zero, que nenhuma senha pode conter</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; passwords are read as UTF-8</source>
        <translation>%1 não é texto UTF-8; as senhas são lidas como UTF-8</translation>
    </message>
    <message>
        <source>what was typed is not UTF-8 text, or holds a zero byte, and cannot be taken as a password</source>
        <translation>o que foi digitado não é texto UTF-8 ou contém um byte zero, e não pode ser usado como senha</translation>
    </message>
    <message>
        <source>the password file cannot be read: %1</source>
        <translation>não é possível ler o arquivo de senhas: %1</translation>
    </message>
    <message>
        <source>New password for the output: </source>
        <translation>Nova senha para a saída: </translation>
    </message>
    <message>
        <source>The new password once more: </source>
        <translation>Repita a nova senha: </translation>
    </message>
    <message>
        <source>no password was typed for the output</source>
        <translation>nenhuma senha foi digitada para a saída</translation>
    </message>
    <message>
        <source>the two passwords typed differ</source>
        <translation>as duas senhas digitadas são diferentes</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1: opened with a password given before</source>
        <translation>%1: aberto com uma senha informada antes</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Senha de %1: </translation>
    </message>
    <message>
        <source>that password does not open the file</source>
        <translation>essa senha não abre o arquivo</translation>
    </message>
    <message>
        <source>the password could not be tried on the file</source>
        <translation>não foi possível testar a senha no arquivo</translation>
    </message>
    <message>
        <source>stopped while trying its passwords</source>
        <translation>interrompido ao testar as senhas</translation>
    </message>
    <message>
        <source>none of the passwords in %1 opens it</source>
        <translation>nenhuma das senhas em %1 o abre</translation>
    </message>
    <message>
        <source>the file needs a password; give it with --input-password-file PATH (no terminal to ask on)</source>
        <translation>o arquivo precisa de uma senha; informe-a com --input-password-file PATH (não há terminal onde perguntar)</translation>
    </message>
    <message>
        <source>stopped while asking for its password</source>
        <translation>interrompido ao pedir a senha</translation>
    </message>
    <message>
        <source>the file needs a password; none was given that opens it</source>
        <translation>o arquivo precisa de uma senha; nenhuma das informadas o abre</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>writing %1</source>
        <translation>gravando %1</translation>
    </message>
    <message numerus="yes">
        <source>joining %n files</source>
        <translation>
            <numerusform>juntando %n arquivo</numerusform>
            <numerusform>juntando %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: joining %n files</source>
        <translation>
            <numerusform>%1: juntando %n arquivo</numerusform>
            <numerusform>%1: juntando %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>pages</source>
        <translation>páginas</translation>
    </message>
    <message>
        <source>%1: writing %2</source>
        <translation>%1: gravando %2</translation>
    </message>
</context>
<context>
    <name>CliShell</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>não é possível abrir o arquivo</translation>
    </message>
</context>
<context>
    <name>CliSplit</name>
    <message>
        <source>the file carries encryption, and no unprotected copy of it could be made to split</source>
        <translation>o arquivo é criptografado e não foi possível criar uma cópia desprotegida dele para dividir</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more such)</source>
        <translation>
            <numerusform> (e mais %n caso igual)</numerusform>
            <numerusform> (e mais %n casos iguais)</numerusform>
        </translation>
    </message>
    <message>
        <source>an output of this split exists already%1; nothing was written (give --overwrite to replace)</source>
        <translation>uma saída desta divisão já existe%1; nada foi gravado (use --overwrite para substituir)</translation>
    </message>
    <message numerus="yes">
        <source> (and %n more outputs this split may write)</source>
        <translation>
            <numerusform> (e mais %n saída que esta divisão pode gravar)</numerusform>
            <numerusform> (e mais %n saídas que esta divisão pode gravar)</numerusform>
        </translation>
    </message>
    <message>
        <source>not written: the page engine wrote nothing</source>
        <translation>não gravado: o mecanismo de páginas não gravou nada</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>não gravado: %1</translation>
    </message>
    <message>
        <source>appeared during the split and was not replaced</source>
        <translation>surgiu durante a divisão e não foi substituído</translation>
    </message>
    <message numerus="yes">
        <source>stopped: %n output(s) written</source>
        <translation>
            <numerusform>interrompido: %n saída gravada</numerusform>
            <numerusform>interrompido: %n saídas gravadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n output(s) written</source>
        <translation>
            <numerusform>%n saída gravada</numerusform>
            <numerusform>%n saídas gravadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lendo %1</translation>
    </message>
    <message>
        <source>%1: %2 pages, %3</source>
        <translation>%1: %2 páginas, %3</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Dividindo</translation>
    </message>
</context>
<context>
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Descrição do arquivo &amp;PDF</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>Autho&amp;r:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>Sub&amp;ject:</source>
        <translation>Assu&amp;nto:</translation>
    </message>
    <message>
        <source>Ke&amp;ywords:</source>
        <translation>Pa&amp;lavras-chave:</translation>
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
        <translation>Divisão e mesclagem de PDF</translation>
    </message>
    <message>
        <source>Split one PDF file into several, or merge several PDF files into one</source>
        <translation>Divida um arquivo PDF em vários ou mescle vários arquivos PDF em um só</translation>
    </message>
    <message>
        <source>PDF;split;merge;pages;join;</source>
        <extracomment>Search words separated by semicolons, ending in one; English words may stay among them.</extracomment>
        <translation>PDF;dividir;mesclar;juntar;combinar;páginas;split;merge;</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Minimizar o aplicativo</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Restore the application</source>
        <translation>Restaurar o aplicativo</translation>
    </message>
    <message>
        <source>Maximize the application</source>
        <translation>Maximizar o aplicativo</translation>
    </message>
</context>
<context>
    <name>InspectTexts</name>
    <message>
        <source>Selected PDF file is not found</source>
        <translation>O arquivo PDF selecionado não foi encontrado</translation>
    </message>
    <message>
        <source>Selected file is not PDF file</source>
        <translation>O arquivo selecionado não é um arquivo PDF</translation>
    </message>
    <message>
        <source>Selected PDF file format is not supported by the software.</source>
        <translation>O formato do arquivo PDF selecionado não é compatível com o programa.</translation>
    </message>
    <message>
        <source>Selected PDF file has no pages.</source>
        <translation>O arquivo PDF selecionado não tem páginas.</translation>
    </message>
    <message>
        <source>Please enter the password.</source>
        <translation>Digite a senha.</translation>
    </message>
    <message>
        <source>Please enter valid password.</source>
        <translation>Digite uma senha válida.</translation>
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
        <translation>divide um arquivo PDF em vários ou mescla vários em um só</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>SINOPSE</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>.B velumarc
is a desktop wizard. Its start page offers to split one PDF file (by a number
of pages per output, by size, by page ranges, or into the even or odd pages)
or to merge several PDF files, each with the pages chosen for it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>.B velumarc
é um assistente para a área de trabalho. Sua página inicial oferece dividir
um arquivo PDF (por número de páginas por saída, por tamanho, por intervalos
de páginas ou nas páginas pares ou ímpares) ou mesclar vários arquivos PDF,
cada um com as páginas escolhidas para ele.</translation>
    </message>
    <message>
        <source>Given one PDF file, it opens the split path with that file. Given several, it
opens the merge list with the files added in the order given.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Com um arquivo PDF, abre o caminho de divisão com esse arquivo. Com vários,
abre a lista de mesclagem com os arquivos adicionados na ordem informada.</translation>
    </message>
    <message>
        <source>Only one copy runs at a time.</source>
        <translation>Só uma cópia é executada por vez.</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>ARQUIVOS</translation>
    </message>
    <message>
        <source>The help document shown by the Help menu.</source>
        <translation>O documento de ajuda mostrado pelo menu Ajuda.</translation>
    </message>
    <message>
        <source>split and merge PDF files from a shell</source>
        <translation>divide e mescla arquivos PDF a partir de um shell</translation>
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
faz o que o assistente
.BR velumarc (1)
faz, a partir de um shell: divide um arquivo PDF em vários e mescla vários
em um só, com as mesmas verificações, as mesmas mensagens, os mesmos nomes
de saída e os mesmos arquivos de saída. Não precisa de tela. Pode ser
executado ao lado do assistente e de outras cópias de si mesmo.</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>COMANDOS</translation>
    </message>
    <message>
        <source>Shows the page count, the size, the encryption state, and the Title, Author,
Subject and Keywords of each file. A damaged file is read through the copy
the page engine repairs, and says so.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Mostra o número de páginas, o tamanho, o estado de criptografia e o título, o
autor, o assunto e as palavras-chave de cada arquivo. Um arquivo danificado é
lido pela cópia que o mecanismo de páginas repara, e isso é informado.</translation>
    </message>
    <message>
        <source>Splits \fIFILE\fR in one of six ways:</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Divide \fIFILE\fR de uma de seis maneiras:</translation>
    </message>
    <message>
        <source>outputs of \fIN\fR pages each, the last one with the pages left; \fIN\fR is
written in digits only;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>saídas de \fIN\fR páginas cada, a última com as páginas restantes; \fIN\fR é
escrito só com algarismos;</translation>
    </message>
    <message>
        <source>outputs of about \fIKB\fR kilobytes each: each goes just beyond the size;
\fIKB\fR is written in digits, with at most one decimal point (&quot;1.5&quot;);</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>saídas de cerca de \fIKB\fR kilobytes cada: cada uma passa um pouco do
tamanho; \fIKB\fR é escrito em algarismos, com no máximo um ponto decimal (&quot;1.5&quot;);</translation>
    </message>
    <message>
        <source>one output per group of \fITEXT\fR. A group ends in a semicolon; its pages
are joined by commas; a span is \fIFIRST\fB\-\fILAST\fR and may go down.
&quot;4;8;&quot; makes two outputs, with page 4 and with page 8; &quot;1\-3;5,7;&quot; makes one
with pages 1 to 3 and one with pages 5 and 7. The last semicolon may be left
out, and blanks may stand around the numbers: &quot; 1\-3 ; 5&quot; is &quot;1\-3;5;&quot;. Every group
names a page;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>uma saída por grupo de \fITEXT\fR. Um grupo termina em ponto e vírgula; suas
páginas são unidas por vírgulas; um intervalo é \fIFIRST\fB\-\fILAST\fR e pode
ser decrescente. &quot;4;8;&quot; gera duas saídas, com a página 4 e com a página 8;
&quot;1\-3;5,7;&quot; gera uma com as páginas 1 a 3 e outra com as páginas 5 e 7. O
último ponto e vírgula pode ser omitido, e pode haver espaços em volta dos
números: &quot; 1\-3 ; 5&quot; é &quot;1\-3;5;&quot;. Todo grupo indica uma página;</translation>
    </message>
    <message>
        <source>a new output at every page that a bookmark of \fILEVEL\fR or above leads to
(1 is the top level), taken in page order; the pages before the first such
page make an output of their own. Several bookmarks on one page start one
output; bookmarks that lead to no page of the file start none. Each output
keeps its own bookmarks;</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>uma nova saída em cada página à qual leva um marcador do nível \fILEVEL\fR ou
superior (1 é o nível mais alto), na ordem das páginas; as páginas antes da
primeira dessas páginas formam uma saída própria. Vários marcadores na mesma
página iniciam uma só saída; marcadores que não levam a nenhuma página do
arquivo não iniciam nenhuma. Cada saída mantém os seus próprios marcadores;</translation>
    </message>
    <message>
        <source>one output with the even or the odd pages.</source>
        <translation>uma saída com as páginas pares ou com as ímpares.</translation>
    </message>
    <message>
        <source>Numbered outputs are named after the output name without &quot;.pdf&quot;, a dot, the
index counted from 0 and &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf and so on. The
outputs of a split by bookmarks add a blank and the title of the bookmark that
starts them before &quot;.pdf&quot;, with the characters that a file name on Linux or
Windows cannot hold left out and at most 100 characters kept:
&quot;Split.3 Utilities.pdf&quot;. The even and odd pages go to the output name itself.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>As saídas numeradas recebem o nome da saída sem &quot;.pdf&quot;, um ponto, o índice
contado a partir de 0 e &quot;.pdf&quot;: Split.0.pdf, Split.1.pdf e assim por diante.
As saídas de uma divisão por marcadores acrescentam, antes de &quot;.pdf&quot;, um
espaço e o título do marcador que as inicia, sem os caracteres que um nome
de arquivo no Linux ou no Windows não pode conter e com no máximo 100
caracteres: &quot;Split.3 Utilitários.pdf&quot;. As páginas pares e ímpares vão para o
próprio nome de saída.</translation>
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
        <translation>Mescla os itens em um só arquivo, na ordem informada. Um item é um
\fIFILE\fR com todas as suas páginas, ou \fIFILE\fB:\fICHOICE\fR com algumas:
\fBeven\fR, \fBodd\fR, uma lista de intervalos, cada um terminado em ponto e
vírgula (&quot;1\-3;7\-9;&quot;), ou uma lista de páginas, cada uma terminada em
vírgula (&quot;2,4,5,&quot;); como em split, o último terminador pode ser omitido e
pode haver espaços em volta dos números. Ponha entre aspas, no shell, um
item que contenha ponto e vírgula. Um arquivo informado duas vezes é
mesclado duas vezes. São necessários pelo menos dois arquivos.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPÇÕES</translation>
    </message>
    <message>
        <source>Every command</source>
        <translation>Todos os comandos</translation>
    </message>
    <message>
        <source>Passwords for protected input files, one per line; each is tried on every
input that asks for one. \fIPATH\fR &quot;\-&quot; reads standard input. Without it a
password is asked for on the terminal, without echo, when standard input and
standard error are one; otherwise the run stops, naming the file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Senhas para arquivos de entrada protegidos, uma por linha; cada uma é testada
em toda entrada que pedir senha. \fIPATH\fR &quot;\-&quot; lê a entrada padrão. Sem esta
opção, a senha é pedida no terminal, sem eco, quando a entrada padrão e a
saída de erro padrão são o mesmo terminal; caso contrário, a execução para,
indicando o arquivo.</translation>
    </message>
    <message>
        <source>No progress, and no list of the files written.</source>
        <translation>Sem progresso e sem a lista dos arquivos gravados.</translation>
    </message>
    <message>
        <source>Say what is done, step by step, on standard error.</source>
        <translation>Informa o que é feito, passo a passo, na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Show the options of the command.</source>
        <translation>Mostra as opções do comando.</translation>
    </message>
    <message>
        <source>One JSON array with an object for each file: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; or
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
and \fBrepaired\fR; a file that cannot be read has \fBfile\fR and \fBerror\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Um array JSON com um objeto para cada arquivo: \fBfile\fR, \fBpages\fR,
\fBbytes\fR, \fBsize\fR, \fBencryption\fR (&quot;none&quot;, &quot;owner\-password\-only&quot; ou
&quot;user\-password&quot;), \fBtitle\fR, \fBauthor\fR, \fBsubject\fR, \fBkeywords\fR
e \fBrepaired\fR; um arquivo que não pode ser lido tem \fBfile\fR e \fBerror\fR.</translation>
    </message>
    <message>
        <source>Where the outputs go; the current folder by default.</source>
        <translation>Onde ficam as saídas; por padrão, a pasta atual.</translation>
    </message>
    <message>
        <source>The output name, ending in &quot;.pdf&quot;; Split.pdf by default. It is a name, not a
path: it holds no &quot;/&quot; (the folder is given with \fB\-o\fR).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>O nome da saída, terminado em &quot;.pdf&quot;; por padrão, Split.pdf. É um nome, não um
caminho: não contém &quot;/&quot; (a pasta é informada com \fB\-o\fR).</translation>
    </message>
    <message>
        <source>Protect the outputs with the password that opened \fIFILE\fR.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Protege as saídas com a senha que abriu \fIFILE\fR.</translation>
    </message>
    <message>
        <source>Protect the outputs with the password on the first line of \fIPATH\fR (&quot;\-&quot;
reads standard input, and on a terminal asks twice without echo). Without
this option or \fB\-\-keep\-password\fR the outputs get no password.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Protege as saídas com a senha da primeira linha de \fIPATH\fR (&quot;\-&quot; lê a
entrada padrão e, num terminal, pergunta duas vezes sem eco). Sem esta opção
ou \fB\-\-keep\-password\fR, as saídas ficam sem senha.</translation>
    </message>
    <message>
        <source>Add the PDF files found in \fIFOLDER\fR and the folders below it, in name
order with numbers compared as numbers (Split.2.pdf before Split.10.pdf), at
this place of the list, as the wizard&apos;s Add Folder does; a file
listed already is not added again.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Adiciona os arquivos PDF encontrados em \fIFOLDER\fR e nas pastas abaixo dela,
em ordem de nome com números comparados como números (Split.2.pdf antes de
Split.10.pdf), neste ponto da lista, como faz o Adicionar pasta do assistente;
um arquivo já listado não é adicionado de novo.</translation>
    </message>
    <message>
        <source>The merged file; Merge.pdf in the current folder by default.</source>
        <translation>O arquivo mesclado; por padrão, Merge.pdf na pasta atual.</translation>
    </message>
    <message>
        <source>Put a bookmark named after each file over its pages, as the wizard&apos;s
&quot;Add a bookmark for each file&quot; does; the files&apos; own bookmarks go beneath it.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Põe sobre as páginas de cada arquivo um marcador com o nome dele, como faz o
&quot;Adicionar um marcador para cada arquivo&quot; do assistente; os marcadores do
próprio arquivo ficam abaixo dele.</translation>
    </message>
    <message>
        <source>After each file whose chosen pages are odd in number, add a blank page of the
size and rotation of its last chosen page, the last file included, so that
every file starts on an odd page of the output when printed on both sides, as
the wizard&apos;s &quot;Add a blank page after each file with an odd number of pages&quot;
does. The blank pages carry no bookmark and no link.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Após cada arquivo cujas páginas escolhidas são em número ímpar, adiciona uma
página em branco do tamanho e da rotação da última página escolhida, inclusive
no último arquivo, para que cada arquivo comece em uma página ímpar da saída
na impressão frente e verso, como faz o &quot;Adicionar uma página em branco após
cada arquivo com número ímpar de páginas&quot; do assistente. As páginas em branco
não têm marcador nem link.</translation>
    </message>
    <message>
        <source>Protect the output with the password on the first line of \fIPATH\fR, as
for split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Protege a saída com a senha da primeira linha de \fIPATH\fR, como em split.</translation>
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
        <translation>A descrição das saídas. Numa divisão, os campos não informados ficam com os
valores do arquivo de origem. Uma mesclagem não grava descrição própria: sua
saída só recebe uma quando uma destas opções é informada, e então só com os
campos informados (os outros ficam vazios).</translation>
    </message>
    <message>
        <source>Write no description into the outputs.</source>
        <translation>Não grava nenhuma descrição nas saídas.</translation>
    </message>
    <message>
        <source>Replace outputs that exist already. Without it, a run that would replace a
file stops before it writes anything and names the file; a split by size,
which learns its number of outputs only as it runs, counts every output it
could make. No output ever replaces a folder, or the file being split.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Substitui saídas que já existem. Sem esta opção, uma execução que substituiria
um arquivo para antes de gravar qualquer coisa e indica o arquivo; uma divisão
por tamanho, que só descobre o número de saídas durante a execução, conta
todas as saídas que poderia gerar. Nenhuma saída substitui uma pasta nem o
arquivo que está sendo dividido.</translation>
    </message>
    <message>
        <source>PASSWORDS</source>
        <translation>SENHAS</translation>
    </message>
    <message>
        <source>Passwords are never taken as arguments, where the process list would show
them: an option such as \fB\-\-password\fR is refused with a usage error. An
existing output is only ever replaced by a complete new file.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Senhas nunca são aceitas como argumentos, onde a lista de processos as
mostraria: uma opção como \fB\-\-password\fR é recusada com um erro de uso. Uma
saída existente só é substituída por um arquivo novo completo.</translation>
    </message>
    <message>
        <source>A password is taken exactly as its line holds it: only the line end (&quot;\\n&quot; or
&quot;\\r\\n&quot;) is removed, blanks around it stay. A line is UTF-8 text of at most
127 bytes (the longest password a PDF file takes) without a zero byte;
a file with a line of another kind is refused, naming the line, and so is
an input password file of more than 1 MiB. A password file may be a pipe:
Ctrl+C ends the wait for its writer.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Uma senha é usada exatamente como está na sua linha: só o fim de linha (&quot;\\n&quot;
ou &quot;\\r\\n&quot;) é removido; os espaços em volta permanecem. Uma linha é texto
UTF-8 de no máximo 127 bytes (o tamanho máximo de senha que um arquivo PDF
aceita), sem byte zero; um arquivo com uma linha de outro tipo é recusado,
indicando a linha, assim como um arquivo de senhas de entrada com mais de
1 MiB. Um arquivo de senhas pode ser um pipe: Ctrl+C encerra a espera por
quem escreve nele.</translation>
    </message>
    <message>
        <source>FILE NAMES</source>
        <translation>NOMES DE ARQUIVOS</translation>
    </message>
    <message>
        <source>Names are read as UTF-8 text. A name that is not (Latin-1 bytes from an old
archive, say) would change on its way through the program and name another
file, so it is refused: given as an argument, with a usage error; met by
\fB\-\-folder\fR, with a failure before anything is written. Either way the
name is shown with each byte that does not decode written as \\xNN.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Os nomes são lidos como texto UTF-8. Um nome que não o seja (bytes Latin-1 de
um arquivo antigo, por exemplo) mudaria ao passar pelo programa e designaria
outro arquivo, por isso é recusado: informado como argumento, com um erro de
uso; encontrado por \fB\-\-folder\fR, com uma falha antes de qualquer gravação.
Em ambos os casos, o nome é mostrado com cada byte que não se decodifica
escrito como \\xNN.</translation>
    </message>
    <message>
        <source>INTERRUPTING</source>
        <translation>INTERRUPÇÃO</translation>
    </message>
    <message>
        <source>Ctrl+C (or SIGTERM) stops a run as the wizard&apos;s Stop does: it ends after the
step in progress, and the outputs finished so far stay. A merge stopped
before its output is being written writes none; one stopped while the output
is written finishes it whole. A second Ctrl+C ends the program at once: the file being
written is removed. Either way nothing half\-written is left, and the exit
status is 130 (143 for SIGTERM).</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Ctrl+C (ou SIGTERM) interrompe uma execução como o Parar do assistente: ela
termina após a etapa em andamento, e as saídas concluídas até então
permanecem. Uma mesclagem interrompida antes de sua saída começar a ser
gravada não grava nada; uma interrompida durante a gravação da saída a
conclui inteira. Um segundo Ctrl+C encerra o programa imediatamente: o
arquivo em gravação é removido. Em qualquer caso, nada fica gravado pela
metade, e o status de saída é 130 (143 para SIGTERM).</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>The files written are listed on standard output, one per line. When
standard error is a terminal, it shows a progress bar with the pages done
and the file being written. Every failure is one line on standard error,
naming the file and the reason.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>Os arquivos gravados são listados na saída padrão, um por linha. Quando a
saída de erro padrão é um terminal, ela mostra uma barra de progresso com as
páginas concluídas e o arquivo em gravação. Cada falha é uma linha na saída
de erro padrão, indicando o arquivo e o motivo.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>STATUS DE SAÍDA</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>The work failed: an input could not be read, an output exists already, or
the page engine could not write an output.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>O trabalho falhou: uma entrada não pôde ser lida, uma saída já existe ou o
mecanismo de páginas não conseguiu gravar uma saída.</translation>
    </message>
    <message>
        <source>The command line, or a value on it, is refused: the same checks as the
wizard&apos;s fields, such as a page number beyond the last page.</source>
        <extracomment>roff: keep <byte value="xc"/>B, <byte value="xc"/>I, <byte value="xc"/>R, - and each line that starts with a dot as they are; the lines may break anywhere else.</extracomment>
        <translation>A linha de comando, ou um valor nela, é recusado: as mesmas verificações dos
campos do assistente, como um número de página além da última página.</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Interrompido por Ctrl+C.</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>EXEMPLOS</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <translation>VEJA TAMBÉM</translation>
    </message>
</context>
<context>
    <name>MergeListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>No. of pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Ajuda do Velumarc</translation>
    </message>
    <message>
        <source>Click Next to continue the application</source>
        <translation>Clique em “Avançar” para continuar</translation>
    </message>
    <message>
        <source>Click Stop to stop the PDF merging process.</source>
        <translation>Clique em “Parar” para interromper a mesclagem dos arquivos PDF.</translation>
    </message>
    <message>
        <source>Select PDF file(s) to merge and click Merge Setting button to specify PDF page range.</source>
        <translation>Selecione os arquivos PDF a mesclar e defina o intervalo de páginas nas configurações de mesclagem.</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Ajuda do programa</translation>
    </message>
    <message>
        <source>PDF files to merge</source>
        <translation>Arquivos PDF a mesclar</translation>
    </message>
    <message>
        <source>Number of files:</source>
        <translation>Número de arquivos:</translation>
    </message>
    <message>
        <source>Please wait while file is adding in the list.....</source>
        <translation>Aguarde enquanto o arquivo é adicionado à lista…</translation>
    </message>
    <message>
        <source>Page Range Setting</source>
        <translation>Definir intervalo de páginas</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Remover arquivo</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover todos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Select File(s)</source>
        <translation>&amp;Selecionar arquivos</translation>
    </message>
    <message>
        <source>Add PDF file(s) to merge</source>
        <translation>Adicionar arquivos PDF para mesclar</translation>
    </message>
    <message>
        <source>&amp;Add Folder</source>
        <translation>Adicionar &amp;pasta</translation>
    </message>
    <message>
        <source>Search PDF file(s) in selected folder</source>
        <translation>Procurar arquivos PDF na pasta selecionada</translation>
    </message>
    <message>
        <source>&amp;Remove File</source>
        <translation>R&amp;emover arquivo</translation>
    </message>
    <message>
        <source>Remove selected PDF file(s) from the list</source>
        <translation>Remover da lista os arquivos PDF selecionados</translation>
    </message>
    <message>
        <source>R&amp;emove All</source>
        <translation>Remover &amp;todos</translation>
    </message>
    <message>
        <source>Remove all PDF files from the list</source>
        <translation>Remover todos os arquivos PDF da lista</translation>
    </message>
    <message>
        <source>&amp;Page Range Setting</source>
        <translation>Definir &amp;intervalo de páginas</translation>
    </message>
    <message>
        <source>Click Page Range setting to select page range for the selected PDF file.</source>
        <translation>Clique em “Definir intervalo de páginas” para escolher o intervalo de páginas do arquivo PDF selecionado.</translation>
    </message>
    <message>
        <source>&amp;UP</source>
        <translation>Para ci&amp;ma</translation>
    </message>
    <message>
        <source>Click Up to move selected PDF file one position upwards in the list.</source>
        <translation>Clique em “Para cima” para mover o arquivo PDF selecionado uma posição para cima na lista.</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Para &amp;baixo</translation>
    </message>
    <message>
        <source>Click Down to move selected PDF file one position onwards in the list.</source>
        <translation>Clique em “Para baixo” para mover o arquivo PDF selecionado uma posição para baixo na lista.</translation>
    </message>
    <message>
        <source>Move &amp;First</source>
        <translation>Mover para o i&amp;nício</translation>
    </message>
    <message>
        <source>Click Move First to move selected PDF file to first position in the list.</source>
        <translation>Clique em “Mover para o início” para mover o arquivo PDF selecionado para a primeira posição da lista.</translation>
    </message>
    <message>
        <source>Move &amp;Last</source>
        <translation>Mover para o &amp;fim</translation>
    </message>
    <message>
        <source>Click Move Last to move selected PDF file to last position in the list.</source>
        <translation>Clique em “Mover para o fim” para mover o arquivo PDF selecionado para a última posição da lista.</translation>
    </message>
</context>
<context>
    <name>MergeOutputPage</name>
    <message>
        <source>Merge PDF files, step 2 of 2: where the merged file goes, its description and password</source>
        <translation>Mesclar arquivos PDF, passo 2 de 2: local, descrição e senha do arquivo mesclado</translation>
    </message>
    <message>
        <source>Help for Velumarc</source>
        <translation>Ajuda do Velumarc</translation>
    </message>
    <message>
        <source>Click Back to get on the previous page of the software</source>
        <translation>Clique em “Voltar” para ir à página anterior</translation>
    </message>
    <message>
        <source>Total number of PDF files to merge:</source>
        <translation>Total de arquivos PDF a mesclar:</translation>
    </message>
    <message>
        <source>Add a bookmark for each &amp;file</source>
        <translation>A&amp;dicionar um marcador para cada arquivo</translation>
    </message>
    <message>
        <source>Put the bookmarks of each file under one bookmark named after the file</source>
        <translation>Coloca os marcadores de cada arquivo sob um marcador com o nome do arquivo</translation>
    </message>
    <message>
        <source>Select output directory path to save the output PDF files</source>
        <translation>Selecione a pasta de destino do arquivo PDF de saída</translation>
    </message>
    <message>
        <source>Select directory path to save output PDF file</source>
        <translation>Selecionar a pasta onde salvar o arquivo PDF de saída</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Procurar a pasta de destino</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>N&amp;ome do arquivo PDF de saída:</translation>
    </message>
    <message>
        <source>User Pass&amp;word (Require a password to open a document)</source>
        <translation>&amp;Senha de usuário (exigir uma senha para abrir o documento)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Mesclar</translation>
    </message>
    <message>
        <source>Click Merge to combine PDF documents into single PDF document</source>
        <translation>Clique em “Mesclar” para combinar os documentos PDF em um único documento PDF</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Click Stop to abort the PDF merging process.</source>
        <translation>Clique em “Parar” para interromper a mesclagem dos arquivos PDF.</translation>
    </message>
    <message>
        <source>Please wait for the running process..</source>
        <translation>Aguarde a conclusão do processo em andamento…</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>arquivo %1 de %2</translation>
    </message>
</context>
<context>
    <name>MergeSettingsDialog</name>
    <message>
        <source>PDF File Merge Setting</source>
        <translation>Configurações de mesclagem do arquivo PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Selected PDF file:</source>
        <translation>Arquivo PDF selecionado:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Page ranges</source>
        <translation>Intervalos de páginas</translation>
    </message>
    <message>
        <source>From Page</source>
        <translation>Da página</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>Até a página</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Adicionar o intervalo de páginas à lista</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Remover o intervalo de páginas da lista</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Inverter a seleção de páginas na lista</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Desmarcar as páginas na lista</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>A&amp;ll Pages</source>
        <translation>&amp;Todas as páginas</translation>
    </message>
    <message>
        <source>Select &amp;Even Pages</source>
        <translation>Selecionar páginas &amp;pares</translation>
    </message>
    <message>
        <source>Select O&amp;dd Pages</source>
        <translation>Selecionar páginas í&amp;mpares</translation>
    </message>
    <message>
        <source>Appl&amp;y this setting to all PDF file(s)</source>
        <translation>Ap&amp;licar esta configuração a todos os arquivos PDF</translation>
    </message>
    <message>
        <source>Select Page &amp;Range</source>
        <translation>Selecionar &amp;intervalo de páginas</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Adicio&amp;nar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Select &amp;PDF File Pages</source>
        <translation>&amp;Selecionar páginas do arquivo PDF</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;verter seleção</translation>
    </message>
    <message>
        <source>De&amp;select All</source>
        <translation>Desmarcar t&amp;udo</translation>
    </message>
</context>
<context>
    <name>MergeTexts</name>
    <message>
        <source>Add PDF file(s) in the list to do the %1 operation</source>
        <translation>Adicione arquivos PDF à lista para usar “%1”.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move First</source>
        <translation>Mover para o início</translation>
    </message>
    <message>
        <source>Move Last</source>
        <translation>Mover para o fim</translation>
    </message>
    <message>
        <source>Merging process of PDF files has been completed.Output PDF file location is:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</source>
        <translation>A mesclagem dos arquivos PDF foi concluída. Local do arquivo PDF de saída:&lt;br&gt;&lt;a href=&apos;%1&apos;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The pages chosen for these PDF files take none of their pages (for example, the even pages of a one-page file). Please change their merge settings:
</source>
        <translation>As páginas escolhidas para estes arquivos PDF não incluem nenhuma de suas páginas (por exemplo, as páginas pares de um arquivo de uma só página). Altere as configurações de mesclagem deles:
</translation>
    </message>
    <message>
        <source>Adding PDF file(s) in the list process is running.</source>
        <translation>Os arquivos PDF estão sendo adicionados à lista.</translation>
    </message>
    <message>
        <source>Do you want to stop the running process.</source>
        <translation>Deseja interromper o processo em andamento?</translation>
    </message>
    <message>
        <source>No PDF file(s) is present in the list to remove.</source>
        <translation>Não há arquivos PDF na lista para remover.</translation>
    </message>
    <message>
        <source>No PDF file(s) is selected to remove.</source>
        <translation>Nenhum arquivo PDF foi selecionado para remover.</translation>
    </message>
    <message>
        <source>No PDF file is present in the list to remove</source>
        <translation>Não há nenhum arquivo PDF na lista para remover.</translation>
    </message>
    <message>
        <source>Are you sure to remove all the list items from the list?</source>
        <translation>Deseja realmente remover todos os itens da lista?</translation>
    </message>
    <message>
        <source>Please select list item to set PDF file merge setting.</source>
        <translation>Selecione um item da lista para definir as configurações de mesclagem do arquivo PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file(s) to Merge.</source>
        <translation>Selecione arquivos PDF válidos para mesclar.</translation>
    </message>
    <message>
        <source>Please select atleast two valid PDF file(s) to Merge.</source>
        <translation>Selecione pelo menos dois arquivos PDF válidos para mesclar.</translation>
    </message>
    <message>
        <source>Select folder to search PDF file(s)</source>
        <translation>Selecione a pasta onde procurar arquivos PDF</translation>
    </message>
    <message>
        <source>Encrypted File</source>
        <translation>Arquivo criptografado</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>All Even Pages</source>
        <translation>Todas as páginas pares</translation>
    </message>
    <message>
        <source>All Odd Pages</source>
        <translation>Todas as páginas ímpares</translation>
    </message>
    <message>
        <source>No item present in the list to remove</source>
        <translation>Não há nenhum item na lista para remover.</translation>
    </message>
    <message>
        <source>No item(s) is selected to remove.</source>
        <translation>Nenhum item foi selecionado para remover.</translation>
    </message>
    <message>
        <source>Please add PDF file page range to continue the PDF Merge process.</source>
        <translation>Adicione um intervalo de páginas do arquivo PDF para continuar a mesclagem.</translation>
    </message>
    <message>
        <source>Please select PDF file pages to continue the PDF Merge process.</source>
        <translation>Selecione páginas do arquivo PDF para continuar a mesclagem.</translation>
    </message>
    <message>
        <source>You are applying this setting to all PDF files in the list,previously all
settings will be discarded,Do you want to continue it?</source>
        <translation>Você está aplicando esta configuração a todos os arquivos PDF da lista. Todas as
configurações anteriores serão descartadas. Deseja continuar?</translation>
    </message>
    <message>
        <source>Please wait while PDF merging process is running.</source>
        <translation>Aguarde enquanto os arquivos PDF são mesclados.</translation>
    </message>
    <message>
        <source>Please enter PDF file name.</source>
        <translation>Digite o nome do arquivo PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name.</source>
        <translation>Digite um nome válido para o arquivo PDF.</translation>
    </message>
    <message>
        <source>The password for the output PDF file cannot contain a double quote (&quot;). Please enter another password.</source>
        <translation>A senha do arquivo PDF de saída não pode conter aspas duplas (&quot;). Digite outra senha.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long: it can hold at most %1 bytes (UTF-8). Please enter a shorter password.</source>
        <translation>A senha do arquivo PDF de saída é longa demais: pode ter no máximo %1 bytes (UTF-8). Digite uma senha mais curta.</translation>
    </message>
    <message>
        <source>File is used or open by another user.</source>
        <translation>O arquivo está em uso ou aberto por outro usuário.</translation>
    </message>
    <message>
        <source>Merging of PDF file(s) is in process.Do you want to want to cancel the PDF merging process?</source>
        <translation>Os arquivos PDF estão sendo mesclados. Deseja cancelar a mesclagem?</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Para que, na impressão frente e verso, cada arquivo comece em uma página do lado direito</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Não foi possível mesclar os arquivos PDF.</translation>
    </message>
    <message>
        <source>Add a blank &amp;page after each file with an odd number of pages</source>
        <translation>Adicionar uma página em &amp;branco após cada arquivo com número ímpar de páginas</translation>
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
        <translation>Divida um arquivo PDF em vários ou mescle vários em um só</translation>
    </message>
    <message>
        <source>Velumarc is a wizard that splits a PDF file into smaller files and merges several PDF files into one.</source>
        <translation>Velumarc é um assistente que divide um arquivo PDF em arquivos menores e mescla vários arquivos PDF em um só.</translation>
    </message>
    <message>
        <source>Split by a number of pages per file, by file size, by page ranges, or keep the even or odd pages</source>
        <translation>Divida por número de páginas por arquivo, por tamanho de arquivo, por intervalos de páginas, ou fique com as páginas pares ou ímpares</translation>
    </message>
    <message>
        <source>Merge files in any order, choosing all, even, odd, ranges or single pages of each</source>
        <translation>Mescle arquivos em qualquer ordem, escolhendo de cada um todas as páginas, as pares, as ímpares, intervalos ou páginas avulsas</translation>
    </message>
    <message>
        <source>Opens password-protected files and can protect the output with a password</source>
        <translation>Abre arquivos protegidos por senha e pode proteger o resultado com uma senha</translation>
    </message>
    <message>
        <source>Sets the title, author, subject and keywords of the output</source>
        <translation>Define o título, o autor, o assunto e as palavras-chave do resultado</translation>
    </message>
    <message>
        <source>Choosing between splitting and merging</source>
        <translation>Escolha entre dividir e mesclar</translation>
    </message>
    <message>
        <source>Splitting a manual at its bookmarks</source>
        <translation>Divisão de um manual nos seus marcadores</translation>
    </message>
    <message>
        <source>A split run in progress</source>
        <translation>Uma divisão em andamento</translation>
    </message>
    <message>
        <source>Files to merge with their page choices</source>
        <translation>Arquivos a mesclar com as páginas escolhidas</translation>
    </message>
    <message>
        <source>Picking the pages of a file by their pictures</source>
        <translation>Escolha das páginas de um arquivo pelas imagens</translation>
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
        <translation>Clique ou pressione Esc para fechar</translation>
    </message>
</context>
<context>
    <name>PageThumbnailList</name>
    <message>
        <source>Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or smaller.</source>
        <translation>Imagens das páginas. Um clique ou Ctrl+Espaço marca ou desmarca uma página; um clique duplo ou Espaço a mostra ampliada; Ctrl com a roda do mouse aumenta ou diminui as imagens.</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Selected PDF file is password protected</source>
        <translation>O arquivo PDF selecionado é protegido por senha</translation>
    </message>
    <message>
        <source>Enter &amp;Password:</source>
        <translation>Digite a &amp;senha:</translation>
    </message>
    <message>
        <source>&amp;Hide Password</source>
        <translation>Ocu&amp;ltar senha</translation>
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
        <translation>Senha do &amp;usuário:</translation>
    </message>
    <message>
        <source>Use &apos; * &apos; to mas&amp;k the password strings</source>
        <translation>Usar &apos; * &apos; para ocultar a sen&amp;ha</translation>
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
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>PDF files cannot be written into the folder %1 (%2). Please choose another folder.</source>
        <translation>Não é possível gravar arquivos PDF na pasta %1 (%2). Escolha outra pasta.</translation>
    </message>
    <message>
        <source>%1 is a folder; an output PDF file cannot replace it.</source>
        <translation>%1 é uma pasta; um arquivo PDF de saída não pode substituí-la.</translation>
    </message>
    <message>
        <source>%1 belongs to another user and cannot be replaced in this folder.</source>
        <translation>%1 pertence a outro usuário e não pode ser substituído nesta pasta.</translation>
    </message>
    <message>
        <source>%1 is the PDF file being split; it cannot be replaced by an output.</source>
        <translation>%1 é o arquivo PDF que está sendo dividido; ele não pode ser substituído por um arquivo de saída.</translation>
    </message>
    <message>
        <source>The PDF splitting process could not go on: %1</source>
        <translation>Não foi possível continuar a divisão do arquivo PDF: %1</translation>
    </message>
    <message>
        <source>the description cannot be written into the work folder</source>
        <translation>não é possível gravar a descrição na pasta de trabalho</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta temporária %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be used safely: it is not a private folder of the current user. Please remove it and try again.</source>
        <translation>A pasta temporária %1 não pode ser usada com segurança: não é uma pasta particular do usuário atual. Remova-a e tente novamente.</translation>
    </message>
    <message>
        <source>The temporary folder %1 cannot be made private.</source>
        <translation>Não é possível tornar particular a pasta temporária %1.</translation>
    </message>
    <message>
        <source>No temporary folder can be created in %1.</source>
        <translation>Não é possível criar uma pasta temporária em %1.</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text, and it would change on its way through the program, naming another file; rename it (for example with convmv) and try again</source>
        <translation>o nome não é texto UTF-8 e mudaria ao passar pelo programa, designando outro arquivo; renomeie-o (por exemplo com convmv) e tente novamente</translation>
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
        <translation>Nome do arquivo PDF:</translation>
    </message>
    <message>
        <source>Split PDF file, step 2 of 4: about the file to split</source>
        <translation>Dividir arquivo PDF, passo 2 de 4: informações sobre o arquivo</translation>
    </message>
    <message>
        <source>Selected PDF File Information</source>
        <translation>Informações do arquivo PDF selecionado</translation>
    </message>
    <message>
        <source>PDF File Location:</source>
        <translation>Local do arquivo PDF:</translation>
    </message>
    <message>
        <source>PDF File Size:</source>
        <translation>Tamanho do arquivo PDF:</translation>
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
        <translation>Selecione esta opção para dividir o arquivo PDF original por intervalos de páginas: o ponto e vírgula separa os arquivos PDF de saída, a vírgula extrai páginas específicas do arquivo PDF original e o hífen indica um intervalo de páginas. Exemplos:
 4;8; = Cria dois arquivos PDF: o primeiro contém apenas a página 4 e o segundo, apenas a página 8.
5,7; = Cria um arquivo PDF com as páginas 5 e 7 do arquivo PDF original.
7; = Cria um arquivo PDF que contém apenas a página 7 do arquivo PDF original.
1-9; = Cria um arquivo PDF com as 9 primeiras páginas do arquivo PDF original.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into output PDF files according to given size in KB.For example if  original PDF file size is 200KB and you entered 50KB then 4 PDF files each having size 50KB will be generated as output.</source>
        <translation>Selecione esta opção para dividir o arquivo PDF original em arquivos PDF de saída do tamanho indicado em KB. Por exemplo, se o arquivo PDF original tiver 200 KB e você digitar 50 KB, serão gerados 4 arquivos PDF de 50 KB cada.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file into given number of pages.For example if number of pages entered is 4, then the original PDF file will get split into multiple PDF files in which each output PDF file contain 4 pages.</source>
        <translation>Selecione esta opção para dividir o arquivo PDF original pelo número de páginas indicado. Por exemplo, se você digitar 4, o arquivo PDF original será dividido em vários arquivos PDF de 4 páginas cada.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only even pages of the original PDF file.</source>
        <translation>Selecione esta opção para criar um novo arquivo PDF que contém apenas as páginas pares do arquivo PDF original.</translation>
    </message>
    <message>
        <source>Select this option to create new PDF file which contain only odd pages of the original PDF file.</source>
        <translation>Selecione esta opção para criar um novo arquivo PDF que contém apenas as páginas ímpares do arquivo PDF original.</translation>
    </message>
    <message>
        <source>Select this option to split original PDF file at its bookmarks: a new output PDF file starts at every page that a bookmark of the chosen level or above points to, and is named after that bookmark. For example, if level 1 is chosen and the bookmarks &quot;Introduction&quot; and &quot;Utilities&quot; point to pages 3 and 9 of a file of 12 pages, then 3 PDF files with pages 1-2, 3-8 and 9-12 will be generated: Split.0.pdf, Split.1 Introduction.pdf and Split.2 Utilities.pdf.</source>
        <translation>Selecione esta opção para dividir o arquivo PDF original nos seus marcadores: um novo arquivo PDF de saída começa em cada página para a qual aponta um marcador do nível escolhido ou superior e recebe o nome desse marcador. Por exemplo, se o nível 1 for escolhido e os marcadores “Introdução” e “Utilitários” apontarem para as páginas 3 e 9 de um arquivo de 12 páginas, serão gerados 3 arquivos PDF com as páginas 1-2, 3-8 e 9-12: Split.0.pdf, Split.1 Introdução.pdf e Split.2 Utilitários.pdf.</translation>
    </message>
    <message>
        <source>Split PDF file, step 3 of 4: how to split it</source>
        <translation>Dividir arquivo PDF, passo 3 de 4: como dividir</translation>
    </message>
    <message>
        <source>Select PDF Split Options</source>
        <translation>Selecione as opções de divisão do PDF</translation>
    </message>
    <message>
        <source>Split PDF file by number of &amp;pages</source>
        <translation>Dividir arquivo PDF por &amp;número de páginas</translation>
    </message>
    <message>
        <source>Split PDF file by si&amp;ze(KB)</source>
        <translation>Dividir arquivo PDF por &amp;tamanho (KB)</translation>
    </message>
    <message>
        <source>Split PDF file by page &amp;range</source>
        <translation>Dividir arquivo PDF por intervalo de &amp;páginas</translation>
    </message>
    <message>
        <source>Split PDF file by &amp;even pages</source>
        <translation>Dividir arquivo PDF pelas páginas pa&amp;res</translation>
    </message>
    <message>
        <source>Split PDF file by o&amp;dd pages</source>
        <translation>Dividir arquivo PDF pelas páginas í&amp;mpares</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Ajuda do programa</translation>
    </message>
    <message>
        <source>Click next to continue the process....</source>
        <translation>Clique em “Avançar” para continuar…</translation>
    </message>
    <message>
        <source>Help on: %1</source>
        <translation>Ajuda sobre: %1</translation>
    </message>
    <message>
        <source>Bookmark level</source>
        <translation>Nível de marcador</translation>
    </message>
    <message>
        <source>Level 1 (top)</source>
        <translation>Nível 1 (superior)</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Split PDF file by boo&amp;kmarks</source>
        <translation>Dividir arquivo PDF por marcad&amp;ores</translation>
    </message>
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>A divisão do arquivo PDF foi concluída com sucesso.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>A divisão do arquivo PDF foi concluída, mas não foi possível gravar estes arquivos PDF de saída: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Split, done: the output PDF files written</source>
        <translation>Divisão concluída: os arquivos PDF de saída gravados</translation>
    </message>
    <message>
        <source>Source PDF File:</source>
        <translation>Arquivo PDF de origem:</translation>
    </message>
    <message>
        <source>Split PDF File Location:</source>
        <translation>Local dos arquivos PDF divididos:</translation>
    </message>
    <message>
        <source>Total Number of output PDF files:</source>
        <translation>Total de arquivos PDF de saída:</translation>
    </message>
    <message>
        <source>Output PDF files</source>
        <translation>Arquivos PDF de saída</translation>
    </message>
    <message>
        <source>In %1; Enter or a double click opens one</source>
        <translation>Em %1; Enter ou um clique duplo abre um arquivo</translation>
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
        <translation>Nº</translation>
    </message>
    <message>
        <source>Splitted PDF Files Names</source>
        <translation>Nomes dos arquivos PDF divididos</translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %n more.</source>
        <translation>
            <numerusform>A divisão do arquivo PDF foi concluída, mas não foi possível gravar estes arquivos PDF de saída: %1 e mais %n.</numerusform>
            <numerusform>A divisão do arquivo PDF foi concluída, mas não foi possível gravar estes arquivos PDF de saída: %1 e mais %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %1 of %n output PDF files were written.</source>
        <translation>
            <numerusform>A divisão do arquivo PDF foi interrompida: %1 de %n arquivo PDF de saída gravado.</numerusform>
            <numerusform>A divisão do arquivo PDF foi interrompida: %1 de %n arquivos PDF de saída gravados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>PDF Splitting process is stopped: %n output PDF files were written.</source>
        <translation>
            <numerusform>A divisão do arquivo PDF foi interrompida: %n arquivo PDF de saída foi gravado.</numerusform>
            <numerusform>A divisão do arquivo PDF foi interrompida: %n arquivos PDF de saída foram gravados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SplitRunPage</name>
    <message>
        <source>Please wait,while PDF splitting process is in progress....</source>
        <translation>Aguarde enquanto o arquivo PDF é dividido…</translation>
    </message>
    <message>
        <source>Do you want to stop the PDF Splitting process?</source>
        <translation>Deseja interromper a divisão do arquivo PDF?</translation>
    </message>
    <message>
        <source>Split PDF file, step 4 of 4: where the outputs go, their description and password</source>
        <translation>Dividir arquivo PDF, passo 4 de 4: local, descrição e senha dos arquivos de saída</translation>
    </message>
    <message>
        <source>Help for the software</source>
        <translation>Ajuda do programa</translation>
    </message>
    <message>
        <source>Please wait while PDF splitting process is running.</source>
        <translation>Aguarde enquanto o arquivo PDF é dividido.</translation>
    </message>
    <message>
        <source>Select destination path to save the splitted PDF files</source>
        <translation>Selecione a pasta de destino dos arquivos PDF divididos</translation>
    </message>
    <message>
        <source>Select destination path to save output PDF files</source>
        <translation>Selecionar a pasta de destino dos arquivos PDF de saída</translation>
    </message>
    <message>
        <source>Browse for the output folder</source>
        <translation>Procurar a pasta de destino</translation>
    </message>
    <message>
        <source>Output PDF file n&amp;ame:</source>
        <translation>No&amp;me do arquivo PDF de saída:</translation>
    </message>
    <message>
        <source>Apply password on the output PDF file(s)</source>
        <translation>Senha dos arquivos PDF de saída</translation>
    </message>
    <message>
        <source>Apply &amp;existing password in the output PDF file(s)</source>
        <translation>Aplicar a senha &amp;existente aos arquivos PDF de saída</translation>
    </message>
    <message>
        <source>Apply no &amp;password in the output PDF file(s)</source>
        <translation>Não aplicar &amp;senha aos arquivos PDF de saída</translation>
    </message>
    <message>
        <source>Please wait for the running process...</source>
        <translation>Aguarde a conclusão do processo em andamento…</translation>
    </message>
    <message>
        <source>&amp;Split</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>Click Split button to start the PDF splitting process.</source>
        <translation>Clique em “Dividir” para iniciar a divisão do arquivo PDF.</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Click Stop button to stop the PDF splitting process.</source>
        <translation>Clique em “Parar” para interromper a divisão do arquivo PDF.</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>página %1 de %2</translation>
    </message>
    <message>
        <source>Apply &amp;new Password in the output PDF file(s)</source>
        <translation>Aplicar n&amp;ova senha aos arquivos PDF de saída</translation>
    </message>
</context>
<context>
    <name>SplitSource</name>
    <message>
        <source>Please select valid PDF file to Split.</source>
        <translation>Selecione um arquivo PDF válido para dividir.</translation>
    </message>
</context>
<context>
    <name>SplitSourcePage</name>
    <message>
        <source>Please drop only one PDF file to split.</source>
        <translation>Solte apenas um arquivo PDF para dividir.</translation>
    </message>
    <message>
        <source>Split PDF file, step 1 of 4: the file to split</source>
        <translation>Dividir arquivo PDF, passo 1 de 4: o arquivo a dividir</translation>
    </message>
    <message>
        <source>Select PDF to Split</source>
        <translation>Selecione o PDF a dividir</translation>
    </message>
    <message>
        <source>Select &amp;File</source>
        <translation>&amp;Selecionar arquivo</translation>
    </message>
    <message>
        <source>Select PDF file to split into multiple PDF files</source>
        <translation>Selecionar o arquivo PDF a dividir em vários arquivos PDF</translation>
    </message>
</context>
<context>
    <name>SplitTexts</name>
    <message>
        <source>Please enter number of pages to split the PDF file</source>
        <translation>Digite o número de páginas para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Please enter page number greater than zero to split the PDF file</source>
        <translation>Digite um número de páginas maior que zero para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Number of pages cannot be greater than total pages of the PDF file.
Enter valid number of pages to split PDF file</source>
        <translation>O número de páginas não pode ser maior que o total de páginas do arquivo PDF.
Digite um número de páginas válido para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Please enter file size to split the PDF file</source>
        <translation>Digite o tamanho de arquivo para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Please enter file size greater than zero to split the PDF file</source>
        <translation>Digite um tamanho de arquivo maior que zero para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Size is greater then file size,please enter valid size to split the PDF file</source>
        <translation>O tamanho é maior que o tamanho do arquivo. Digite um tamanho válido para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Please enter page range to split the PDF file</source>
        <translation>Digite um intervalo de páginas para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Please choose the bookmark level to split the PDF file</source>
        <translation>Escolha o nível de marcador para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>Please choose a bookmark level of 1 or more to split the PDF file</source>
        <translation>Escolha um nível de marcador igual ou maior que 1 para dividir o arquivo PDF.</translation>
    </message>
    <message>
        <source>The PDF file has no bookmarks, so it cannot be split by bookmarks.</source>
        <translation>O arquivo PDF não tem marcadores e, por isso, não pode ser dividido por marcadores.</translation>
    </message>
    <message>
        <source>Please enter PDF file name</source>
        <translation>Digite o nome do arquivo PDF.</translation>
    </message>
    <message>
        <source>Please enter valid PDF file name</source>
        <translation>Digite um nome válido para o arquivo PDF.</translation>
    </message>
    <message>
        <source>No password is applied in the input PDF file.</source>
        <translation>O arquivo PDF de origem não está protegido por senha.</translation>
    </message>
    <message>
        <source>Please enter a password without double quotes (&quot;) for the output PDF file.</source>
        <translation>Digite uma senha sem aspas duplas (&quot;) para o arquivo PDF de saída.</translation>
    </message>
    <message>
        <source>The password of the input PDF file contains a double quote (&quot;), which cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>A senha do arquivo PDF de origem contém aspas duplas (&quot;), por isso não pode ser aplicada aos arquivos PDF de saída. Aplique uma nova senha ou nenhuma senha.</translation>
    </message>
    <message>
        <source>The password for the output PDF file is too long. Please enter a password of at most %1 bytes (as many plain letters and digits, fewer other characters).</source>
        <translation>A senha do arquivo PDF de saída é longa demais. Digite uma senha de no máximo %1 bytes (o mesmo número de letras simples e dígitos, menos caracteres de outros tipos).</translation>
    </message>
    <message>
        <source>The password of the input PDF file is longer than %1 bytes and cannot be applied to the output PDF file(s). Please apply a new password or no password.</source>
        <translation>A senha do arquivo PDF de origem tem mais de %1 bytes e não pode ser aplicada aos arquivos PDF de saída. Aplique uma nova senha ou nenhuma senha.</translation>
    </message>
    <message>
        <source>Page range format is invalid,see help for more details.</source>
        <translation>O formato do intervalo de páginas é inválido. Consulte a ajuda para mais detalhes.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be less than one.</source>
        <translation>O formato do intervalo de páginas é inválido: o número de página não pode ser menor que um.</translation>
    </message>
    <message>
        <source>Page range format is invalid,page number cannot be greater than total pages of the PDF file.</source>
        <translation>O formato do intervalo de páginas é inválido: o número de página não pode ser maior que o total de páginas do arquivo PDF.</translation>
    </message>
    <message>
        <source>Please select valid PDF file to continue the split process.</source>
        <translation>Selecione um arquivo PDF válido para continuar a divisão.</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start: split a PDF file or merge PDF files</source>
        <translation>Início: dividir um arquivo PDF ou mesclar arquivos PDF</translation>
    </message>
    <message>
        <source>Select an option to process PDF file</source>
        <translation>Selecione como processar o arquivo PDF</translation>
    </message>
    <message>
        <source>&amp;Split PDF file</source>
        <translation>&amp;Dividir arquivo PDF</translation>
    </message>
    <message>
        <source>&amp;Merge PDF Files</source>
        <translation>&amp;Mesclar arquivos PDF</translation>
    </message>
    <message>
        <source>Select this option to split large PDF file into small PDF files using various options.</source>
        <translation>Selecione esta opção para dividir um arquivo PDF grande em arquivos PDF menores de várias maneiras.</translation>
    </message>
    <message>
        <source>Select this option to merge multiple PDF documents into a single PDF document using page range and page order.</source>
        <translation>Selecione esta opção para mesclar vários documentos PDF em um único documento PDF, escolhendo o intervalo e a ordem das páginas.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>A required file is missing to run the software,Please reinstall the software.</source>
        <translation>Falta um arquivo necessário para executar o programa. Reinstale o programa.</translation>
    </message>
    <message>
        <source>Are you sure to close the application?</source>
        <translation>Deseja realmente fechar o aplicativo?</translation>
    </message>
    <message>
        <source>Please stop the running process to close the application.</source>
        <translation>Interrompa o processo em andamento para fechar o aplicativo.</translation>
    </message>
    <message>
        <source>Please enter valid folder path to save the output PDF files</source>
        <translation>Digite um caminho de pasta válido para salvar os arquivos PDF de saída.</translation>
    </message>
    <message>
        <source>Please enter password for the output PDF file.</source>
        <translation>Digite uma senha para o arquivo PDF de saída.</translation>
    </message>
    <message>
        <source>The name of this PDF file is not UTF-8 text, so the software cannot open it under that name. Please rename the file and try again.</source>
        <translation>O nome deste arquivo PDF não é texto UTF-8, por isso o programa não pode abri-lo com esse nome. Renomeie o arquivo e tente novamente.</translation>
    </message>
    <message>
        <source>Select destination path to save Unprotected PDF file</source>
        <translation>Selecione a pasta de destino do arquivo PDF desprotegido</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>The operation could not be completed: %1</source>
        <translation>Não foi possível concluir a operação: %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>H&amp;ome</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <source>Click Home to get on the software home page</source>
        <translation>Clique em “Início” para ir à página inicial do programa</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Click back to get on the previous page</source>
        <translation>Clique em “Voltar” para ir à página anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Software Webpage</source>
        <translation>Site do programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>The next page cannot be shown: %1</source>
        <translation>Não é possível mostrar a próxima página: %1</translation>
    </message>
    <message>
        <source>Click next to continue the application</source>
        <translation>Clique em “Avançar” para continuar</translation>
    </message>
</context>
</TS>
