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
    <name>DescriptionFields</name>
    <message>
        <source>PDF File &amp;Description</source>
        <translation>Descrição do arquivo &amp;PDF</translation>
    </message>
</context>
<context>
    <name>FramelessDialog</name>
    <message>
        <source>Minimize the application</source>
        <translation>Minimizar o aplicativo</translation>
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
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>&amp;Adicionar um marcador para cada arquivo</translation>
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
        <translation>&amp;Nome do arquivo PDF de saída:</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>Select Even Pages</source>
        <translation>Selecionar páginas pares</translation>
    </message>
    <message>
        <source>Select Odd Pages</source>
        <translation>Selecionar páginas ímpares</translation>
    </message>
    <message>
        <source>Apply this setting to all PDF file(s)</source>
        <translation>Aplicar esta configuração a todos os arquivos PDF</translation>
    </message>
    <message>
        <source>Select Page Range</source>
        <translation>Selecionar intervalo de páginas</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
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
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add page range in the list</source>
        <translation>Adicionar o intervalo de páginas à lista</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove page range from the list</source>
        <translation>Remover o intervalo de páginas da lista</translation>
    </message>
    <message>
        <source>Select PDF File Pages</source>
        <translation>Selecionar páginas do arquivo PDF</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Inverter seleção</translation>
    </message>
    <message>
        <source>Invert pages selection in the list</source>
        <translation>Inverter a seleção de páginas na lista</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>DeSelect pages in the list</source>
        <translation>Desmarcar as páginas na lista</translation>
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
        <source>Add a &amp;blank page after each file with an odd number of pages</source>
        <translation>Adicionar uma página em &amp;branco após cada arquivo com número ímpar de páginas</translation>
    </message>
    <message>
        <source>So that every file starts on a right-hand page when printed on both sides</source>
        <translation>Para que, na impressão frente e verso, cada arquivo comece em uma página do lado direito</translation>
    </message>
    <message>
        <source>Merging of PDF files have not done successfully.</source>
        <translation>Não foi possível mesclar os arquivos PDF.</translation>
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
        <translation>Usar &apos; * &apos; para ocu&amp;ltar a senha</translation>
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
        <source>Split PDF file by bookmarks</source>
        <translation>Dividir arquivo PDF por marcadores</translation>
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
</context>
<context>
    <name>SplitResultDialog</name>
    <message>
        <source>PDF Splitting process is completed successfully.</source>
        <translation>A divisão do arquivo PDF foi concluída com sucesso.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1 and %2 more.</source>
        <translation>A divisão do arquivo PDF foi concluída, mas não foi possível gravar estes arquivos PDF de saída: %1 e mais %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is completed, but these output PDF files could not be written: %1.</source>
        <translation>A divisão do arquivo PDF foi concluída, mas não foi possível gravar estes arquivos PDF de saída: %1.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 of %2 output PDF files were written.</source>
        <translation>A divisão do arquivo PDF foi interrompida. Arquivos PDF de saída gravados: %1 de %2.</translation>
    </message>
    <message>
        <source>PDF Splitting process is stopped: %1 output PDF files were written.</source>
        <translation>A divisão do arquivo PDF foi interrompida. Arquivos PDF de saída gravados: %1.</translation>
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
        <translation>&amp;Nome do arquivo PDF de saída:</translation>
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
        <source>Apply new Passwo&amp;rd in the output PDF file(s)</source>
        <translation>Aplicar n&amp;ova senha aos arquivos PDF de saída</translation>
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
</context>
</TS>
