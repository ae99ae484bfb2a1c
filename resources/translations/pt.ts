<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Imprimir todos os dias às %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Imprimir a cada %@ às %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Imprimir semanalmente às %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Imprimir no dia %d de cada mês às %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Imprimir mensalmente às %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Impressão inteligente pela umidade</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Não foi possível carregar o arquivo PDF.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nenhuma impressora selecionada.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>A página foi enviada para a impressora.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Falha na impressão: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Selecionar arquivo PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Não foi possível criar a pasta do aplicativo: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Arquivo de registro não existe, criando um novo arquivo de registro</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Novo arquivo de registro criado</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Arquivo de registro vazio, reinicializando</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Arquivo de registro válido</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Arquivo de registro recriado</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Notificação de agendamento alterado recebida</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Notificação de arquivo PDF não encontrado recebida</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Selecionar impressora</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Arquivo de impressão</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página padrão</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impressão automática</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Imprimir agora</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Enviando para a impressora…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimindo…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Impresso</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Não impresso</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Próxima impressão automática (prev.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Próxima impressão automática:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Não agendada</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configurar agendamento de impressão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dia do mês</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Registro de impressão</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Nenhum registro ainda</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Total de registros: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>O Inkovara evita que o cabeçote de impressão da sua impressora jato de tinta resseque, imprimindo de vez em quando uma pequena página de teste.

Agendamento
Ative “Impressão automática” e clique em “Agendamento” para escolher quando o Inkovara imprime:
• Diário: todos os dias no horário escolhido.
• Semanal: uma vez por semana, no dia da semana e horário escolhidos.
• Mensal: uma vez por mês, no dia e horário escolhidos.
• Inteligente: o Inkovara verifica todos os dias no horário escolhido, mas só imprime quando já se acumulou ar seco suficiente desde a última impressão bem-sucedida. Ele avalia isso pela umidade relativa do ar onde você está: um dia seco conta mais que um úmido, então com tempo seco imprime com mais frequência e com tempo úmido, com menos. O cartão abaixo do interruptor mostra quando a próxima impressão é esperada.

Impressora e página
Escolha sua impressora em “Selecionar impressora”. O Inkovara imprime sua própria página de teste; clique em “Selecionar” para usar um arquivo PDF seu em vez dela e em “Limpar” para voltar à página de teste. “Imprimir agora” imprime a página na hora.

Registro
“Registro” mostra o que o Inkovara fez, do mais recente ao mais antigo: cada impressão com seu resultado, cada alteração do agendamento e cada arquivo PDF que não foi encontrado.

Despertar o computador
Com o auxiliar instalado, o Inkovara desperta o computador pouco antes de uma impressão agendada, para que a página seja impressa mesmo enquanto o computador está em repouso.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Você está com a versão mais recente.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>O Inkovara %@ é a versão mais recente.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Uma nova versão está disponível: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de download</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Falha ao verificar atualizações: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>O endereço do feed de atualizações não é um endereço http ou https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>O feed de atualizações é grande demais.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>A procura de atualizações demorou demasiado.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>O servidor de atualizações não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>O servidor de atualizações respondeu com o estado HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Não foi possível contactar o servidor de atualizações.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Não foi possível ler o feed de atualizações.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>O feed de atualizações não indica nenhum endereço de transferência seguro.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inativa</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>a processar</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parada</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendente</translation>
    </message>
    <message>
        <source>held</source>
        <translation>retido</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>abortado</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>A impressora “%@” não existe</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>A impressora “%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>não aceita trabalhos</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>motivos do estado da impressora: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>O trabalho %1$d em “%2$@” já não é conhecido pelo sistema de impressão; o resultado é desconhecido</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>O trabalho %1$d em “%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>O trabalho %1$d em “%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>O trabalho %1$d em “%2$@” não foi concluído em %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>estado do trabalho desconhecido: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>estado do trabalho: %1$@; motivos do estado do trabalho: %2$@; motivos do estado da impressora: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>mensagem da impressora: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>falha ao cancelá-lo: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>o trabalho foi cancelado</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Não é possível carregar o módulo de impressão: %@</translation>
    </message>
</context>
</TS>
