<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Giornaliera</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Stampa ogni giorno alle %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Stampa ogni %@ alle %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Stampa ogni settimana alle %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Stampa il giorno %d di ogni mese alle %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Stampa ogni mese alle %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Stampa smart in base all’umidità</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Impossibile caricare il file PDF da stampare.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nessuna stampante selezionata.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>La pagina è stata inviata alla stampante.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Stampa non riuscita: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Seleziona file PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Impossibile creare la cartella dell’applicazione: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Il file di registro non esiste, creazione di un nuovo file di registro</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nuovo file di registro creato</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Il file di registro è vuoto, reinizializzazione</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Il file di registro è valido</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>File di registro ricreato</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Ricevuta notifica di modifica del programma</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Ricevuta notifica di file PDF non trovato</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>File da stampare</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Pagina predefinita</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Stampa automatica</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Stampa ora</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Invio alla stampante…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Stampa in corso…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Stampato</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Non stampato</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Prossima stampa (stima):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Prossima stampa:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Non programmata</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configura il programma di stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Giorno del mese</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Registro di stampa</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Ancora nessuna voce</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Voci totali: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara impedisce che la testina di stampa della tua stampante a getto d’inchiostro si secchi, stampando ogni tanto una piccola pagina di prova.

Programma
Attiva «Stampa automatica», poi fai clic su «Programma» per scegliere quando Inkovara stampa:
• Giornaliera: ogni giorno all’ora scelta.
• Settimanale: una volta alla settimana, nel giorno scelto all’ora scelta.
• Mensile: una volta al mese, nel giorno scelto all’ora scelta.
• Smart: Inkovara controlla ogni giorno all’ora scelta, ma stampa solo quando dall’ultima stampa riuscita si è accumulata abbastanza aria secca. Lo valuta in base all’umidità relativa del luogo in cui ti trovi: una giornata secca conta più di una umida, quindi con il tempo secco stampa più spesso e con il tempo umido meno spesso. La scheda sotto l’interruttore mostra quando è prevista la prossima stampa.

Stampante e pagina
Scegli la stampante in «Stampante». Inkovara stampa una propria pagina di prova; fai clic su «Scegli» per usare invece un tuo file PDF e su «Rimuovi» per tornare alla pagina di prova. «Stampa ora» stampa subito la pagina.

Registro
«Registro» elenca ciò che Inkovara ha fatto, dal più recente: ogni stampa con il suo esito, ogni modifica del programma e ogni file PDF che non è stato trovato.

Riattivazione del computer
Se il programma di supporto è installato, Inkovara riattiva il computer poco prima di una stampa programmata, così la pagina viene stampata anche mentre il computer è in stop.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versione %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Il software è aggiornato.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ è la versione più recente.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>È disponibile una nuova versione: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Verifica degli aggiornamenti non riuscita: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>L’indirizzo del feed degli aggiornamenti non è un indirizzo http o https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Il feed degli aggiornamenti è troppo grande.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>La ricerca di aggiornamenti ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Il server degli aggiornamenti ha risposto con lo stato HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Impossibile leggere il feed degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Il feed degli aggiornamenti non indica un indirizzo di download sicuro.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inattiva</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>in elaborazione</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrestata</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>in sospeso</translation>
    </message>
    <message>
        <source>held</source>
        <translation>trattenuto</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>La stampante «%@» non esiste</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>La stampante «%1$@»: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>non accetta lavori</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>motivi dello stato della stampante: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Il lavoro %1$d su «%2$@» non è più noto al sistema di stampa; il suo esito è sconosciuto</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Il lavoro %1$d su «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Il lavoro %1$d su «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Il lavoro %1$d su «%2$@» non è stato completato entro %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>stato del lavoro sconosciuto: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>stato del lavoro: %1$@; motivi dello stato del lavoro: %2$@; motivi dello stato della stampante: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>messaggio della stampante: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>annullamento non riuscito: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>il lavoro è stato annullato</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Impossibile caricare il modulo di stampa: %@</translation>
    </message>
</context>
</TS>
