<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Skriv ut varje dag kl. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Skriv ut varje %@ kl. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Skriv ut varje vecka kl. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Skriv ut dag %d varje månad kl. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Skriv ut varje månad kl. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Smart utskrift efter luftfuktighet</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>söndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tisdag</translation>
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
        <translation>lördag</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>PDF-filen kunde inte läsas in.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Ingen skrivare är vald.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Sidan har skickats till skrivaren.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Utskriften misslyckades: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Välj PDF-fil</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Det går inte att skapa programmappen: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Loggfilen finns inte, skapar ny loggfil</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Ny loggfil skapad</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Loggfilen är tom, initierar om</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Loggfilen är giltig</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Loggfilen återskapad</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Meddelande om ändrat schema mottaget</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Meddelande om saknad PDF-fil mottaget</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Välj skrivare</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Utskriftsfil</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardsida</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatisk utskrift</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Skriv ut nu</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Skickar till skrivaren…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Skriver ut…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Utskrivet</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Inte utskrivet</translation>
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
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Nästa automatiska utskrift (ca):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Nästa automatiska utskrift:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Inte schemalagd</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Ställ in utskriftsschema</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Veckodag</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dag i månaden</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Utskriftslogg</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Inga poster än</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Totalt antal poster: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Välj språk</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara hindrar skrivarhuvudet i din bläckstråleskrivare från att torka in genom att skriva ut en liten testsida då och då.

Schema
Slå på ”Automatisk utskrift” och tryck sedan på ”Schema” för att välja när Inkovara skriver ut:
• Dagligen: varje dag vid den valda tiden.
• Veckovis: en gång i veckan, på den valda veckodagen vid den valda tiden.
• Månadsvis: en gång i månaden, på den valda dagen vid den valda tiden.
• Smart: Inkovara kontrollerar varje dag vid den valda tiden men skriver bara ut när tillräckligt med torr luft har samlats sedan den senaste lyckade utskriften. Det bedöms utifrån den relativa luftfuktigheten där du befinner dig: en torr dag väger tyngre än en fuktig, så i torrt väder skrivs det ut oftare och i fuktigt väder mer sällan. Kortet under reglaget visar när nästa utskrift väntas.

Skrivare och sida
Välj skrivare under ”Välj skrivare”. Inkovara skriver ut sin egen testsida; tryck på ”Välj” för att använda en egen PDF-fil i stället och på ”Rensa” för att gå tillbaka till testsidan. ”Skriv ut nu” skriver ut sidan direkt.

Logg
”Logg” visar vad Inkovara har gjort, nyast först: varje utskrift med sitt resultat, varje ändring av schemat och varje PDF-fil som inte kunde hittas.

Väcka datorn
När hjälpprogrammet är installerat väcker Inkovara datorn strax före en planerad utskrift, så att sidan skrivs ut även medan datorn är i viloläge.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Du har den senaste versionen.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ är den senaste versionen.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>En ny version finns tillgänglig: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Sökningen efter uppdateringar misslyckades: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adressen till uppdateringsflödet är inte en http- eller https-adress.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Uppdateringsflödet är för stort.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Sökningen efter uppdateringar tog för lång tid.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Uppdateringsservern svarade inte i tid.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Uppdateringsservern svarade med HTTP-status %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Det gick inte att nå uppdateringsservern.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Uppdateringsflödet kunde inte läsas.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Uppdateringsflödet anger ingen säker nedladdningsadress.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>bearbetar</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stoppad</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>väntar</translation>
    </message>
    <message>
        <source>held</source>
        <translation>kvarhållet</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>avbrutet med fel</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>slutfört</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Skrivaren ”%@” finns inte</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Skrivaren ”%1$@” är %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>tar inte emot jobb</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>orsaker till skrivarens status: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Jobb %1$d på ”%2$@” är inte längre känt av utskriftssystemet; utfallet är okänt</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Jobb %1$d på ”%2$@” blev %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Jobb %1$d på ”%2$@” är %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Jobb %1$d på ”%2$@” slutfördes inte inom %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>jobbstatus okänd: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>jobbstatus: %1$@; orsaker till jobbstatus: %2$@; orsaker till skrivarens status: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>meddelande från skrivaren: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>det gick inte att avbryta: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>jobbet avbröts</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Det går inte att läsa in utskriftsmodulen: %@</translation>
    </message>
</context>
</TS>
