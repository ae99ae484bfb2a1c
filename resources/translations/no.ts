<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Skriv ut hver dag kl. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Skriv ut hver %@ kl. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Skriv ut ukentlig kl. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Skriv ut den %d. hver måned kl. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Skriv ut månedlig kl. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Smart utskrift etter luftfuktighet</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>søndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>mandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tirsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lørdag</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Kunne ikke laste inn PDF-filen.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Ingen skriver er valgt.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Siden ble sendt til skriveren.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Utskriften mislyktes: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Velg PDF-fil</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Kan ikke opprette programmappen: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Loggfilen finnes ikke, oppretter ny loggfil</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Ny loggfil opprettet</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Loggfilen er tom, initialiserer på nytt</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Loggfilen er gyldig</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Loggfilen ble opprettet på nytt</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Mottok varsel om endret tidsplan</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Mottok varsel om manglende PDF-fil</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Velg skriver</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Utskriftsfil</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardside</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatisk utskrift</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tidsplan</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Skriv ut nå</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Sender til skriveren…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Skriver ut…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Skrevet ut</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ikke skrevet ut</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Neste automatiske utskrift (ca.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Neste automatiske utskrift:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ikke planlagt</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Still inn tidsplan for utskrift</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Type tidsplan</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutt</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Ukedag</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dag i måneden</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Utskriftslogg</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Ingen oppføringer ennå</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Totalt antall oppføringer: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Velg språk</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara hindrer at skrivehodet i blekkskriveren din tørker inn, ved å skrive ut en liten testside nå og da.

Tidsplan
Slå på «Automatisk utskrift», og trykk deretter på «Tidsplan» for å velge når Inkovara skal skrive ut:
• Daglig: hver dag på valgt klokkeslett.
• Ukentlig: én gang i uken, på valgt ukedag og klokkeslett.
• Månedlig: én gang i måneden, på valgt dag og klokkeslett.
• Smart: Inkovara sjekker hver dag på valgt klokkeslett, men skriver bare ut når det har samlet seg nok tørr luft siden siste vellykkede utskrift. Dette vurderes ut fra den relative luftfuktigheten der du er: en tørr dag teller mer enn en fuktig, så i tørt vær skrives det ut oftere og i fuktig vær sjeldnere. Kortet under bryteren viser når neste utskrift ventes.

Skriver og side
Velg skriveren din under «Velg skriver». Inkovara skriver ut sin egen testside; trykk på «Velg» for å bruke en egen PDF-fil i stedet, og på «Fjern» for å gå tilbake til testsiden. «Skriv ut nå» skriver ut siden med en gang.

Logg
«Logg» viser hva Inkovara har gjort, nyeste først: hver utskrift med resultatet, hver endring av tidsplanen og hver PDF-fil som ikke ble funnet.

Vekke datamaskinen
Når hjelpeprogrammet er installert, vekker Inkovara datamaskinen kort før en planlagt utskrift, slik at siden skrives ut selv mens datamaskinen sover.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versjon %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programvareoppdatering</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Du har nyeste versjon.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ er nyeste versjon.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>En ny versjon er tilgjengelig: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Åpne nedlastingssiden</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Søket etter oppdateringer mislyktes: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adressen til oppdateringsstrømmen er ikke en http- eller https-adresse.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Oppdateringsstrømmen er for stor.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Søket etter oppdateringer tok for lang tid.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Oppdateringsserveren svarte ikke i tide.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Oppdateringsserveren svarte med HTTP-status %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Finner ikke oppdateringsserveren.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Oppdateringsstrømmen kunne ikke leses.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Oppdateringsstrømmen oppgir ingen trygg nedlastingsadresse.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ledig</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>behandler</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stoppet</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>venter</translation>
    </message>
    <message>
        <source>held</source>
        <translation>holdt tilbake</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>avbrutt</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>avbrutt med feil</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>fullført</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Skriveren «%@» finnes ikke</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Skriveren «%1$@» er %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>tar ikke imot jobber</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>årsaker til skriverstatus: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Jobb %1$d på «%2$@» er ikke lenger kjent for utskriftssystemet; utfallet er ukjent</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Jobb %1$d på «%2$@» ble %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Jobb %1$d på «%2$@» er %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Jobb %1$d på «%2$@» ble ikke fullført innen %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>jobbstatus ukjent: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>jobbstatus: %1$@; årsaker til jobbstatus: %2$@; årsaker til skriverstatus: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>melding fra skriveren: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>avbryting mislyktes: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>jobben ble avbrutt</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Kan ikke laste inn utskriftsmodulen: %@</translation>
    </message>
</context>
</TS>
