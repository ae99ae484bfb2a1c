<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dagligt</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ugentligt</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedligt</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Udskriv hver dag kl. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Udskriv hver %@ kl. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Udskriv hver uge kl. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Udskriv den %d. i hver måned kl. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Udskriv hver måned kl. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Smart udskrivning efter luftfugtighed</translation>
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
        <translation>PDF-filen, der skal udskrives, kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Der er ikke valgt nogen printer.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Siden blev sendt til printeren.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Ukendt fejl</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Udskrivningen mislykkedes: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Vælg PDF-fil</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Programmappen kan ikke oprettes: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Logfilen findes ikke, opretter ny logfil</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Ny logfil oprettet</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Logfilen er tom, initialiserer igen</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Logfilen er gyldig</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Logfilen blev oprettet igen</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Modtog besked om ændret tidsplan</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Modtog besked om PDF-fil, der ikke blev fundet</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Vælg printer</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Udskriftsfil</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardside</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Autoudskrivning</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tidsplan</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Udskriv nu</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Sender til printeren…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Udskriver…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Udskrevet</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ikke udskrevet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Næste udskrift (ca.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Næste udskrift:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ikke planlagt</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Indstil tidsplan for udskrivning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Hyppighed</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Ugedag</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dag i måneden</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Udskriftslog</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Ingen poster endnu</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Poster i alt: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Vælg sprog</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara forhindrer skrivehovedet i din blækprinter i at tørre ud ved en gang imellem at udskrive en lille testside.

Tidsplan
Slå »Autoudskrivning« til, og tryk derefter på »Tidsplan« for at vælge, hvornår Inkovara udskriver:
• Dagligt: hver dag på det valgte tidspunkt.
• Ugentligt: én gang om ugen på den valgte ugedag på det valgte tidspunkt.
• Månedligt: én gang om måneden på den valgte dag på det valgte tidspunkt.
• Smart: Inkovara kigger hver dag på det valgte tidspunkt, men udskriver kun, når der er ophobet nok tør luft siden sidste vellykkede udskrift. Det vurderes ud fra den relative luftfugtighed, hvor du er: En tør dag tæller mere end en fugtig, så i tørt vejr udskrives der oftere og i fugtigt vejr sjældnere. Kortet under kontakten viser, hvornår den næste udskrift forventes.

Printer og side
Vælg din printer under »Vælg printer«. Inkovara udskriver sin egen testside; tryk på »Vælg« for i stedet at bruge din egen PDF-fil og på »Fjern« for at vende tilbage til testsiden. »Udskriv nu« udskriver siden med det samme.

Log
»Log« viser, hvad Inkovara har gjort, med det nyeste først: hver udskrift med resultatet, hver ændring af tidsplanen og hver PDF-fil, der ikke blev fundet.

Vækning af computeren
Når hjælpeprogrammet er installeret, vækker Inkovara computeren kort før en planlagt udskrift, så siden bliver udskrevet, selv mens computeren sover.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareopdatering</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Du har den nyeste version.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ er den nyeste version.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Der er en ny version: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Åbn downloadsiden</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Søgningen efter opdateringer mislykkedes: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adressen på opdateringsfeedet er ikke en http- eller https-adresse.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Opdateringsfeedet er for stort.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Søgningen efter opdateringer tog for lang tid.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Opdateringsserveren svarede ikke i tide.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Opdateringsserveren svarede med HTTP-status %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Opdateringsserveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Opdateringsfeedet kunne ikke læses.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Opdateringsfeedet angiver ingen sikker downloadadresse.</translation>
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
        <translation>tilbageholdt</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>annulleret</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>afbrudt</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>fuldført</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Printeren "%@" findes ikke</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Printeren "%1$@" er %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>modtager ikke job</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>årsager til printerens tilstand: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Job %1$d på "%2$@" er ikke længere kendt af udskriftssystemet; resultatet er ukendt</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Job %1$d på "%2$@" blev %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Job %1$d på "%2$@" er %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Job %1$d på "%2$@" blev ikke fuldført inden for %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>jobtilstand ukendt: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>jobtilstand: %1$@; årsager til jobtilstand: %2$@; årsager til printerens tilstand: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>printermeddelelse: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>annullering mislykkedes: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>jobbet blev annulleret</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Udskriftsmodulet kunne ikke indlæses: %@</translation>
    </message>
</context>
</TS>
