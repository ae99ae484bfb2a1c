<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Ik dienu</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ik nedēļu</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ik mēnesi</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Viedais</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Drukāt katru dienu plkst. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Drukāt katru nedēļu: %@, plkst. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Drukāt katru nedēļu plkst. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Drukāt katra mēneša %d. datumā plkst. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Drukāt katru mēnesi plkst. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Viedā drukāšana pēc mitruma</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>svētdiena</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>pirmdiena</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>otrdiena</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>trešdiena</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ceturtdiena</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piektdiena</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sestdiena</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Neizdevās ielādēt PDF failu.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nav izvēlēts printeris.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Lapa nosūtīta uz printeri.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Nezināma kļūda</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Drukāšana neizdevās: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Izvēlēties PDF failu</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Neizdevās izveidot lietotnes mapi: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Žurnāla fails nepastāv, tiek veidots jauns žurnāla fails</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Izveidots jauns žurnāla fails</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Žurnāla fails ir tukšs, tiek inicializēts no jauna</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Žurnāla fails ir derīgs</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Žurnāla fails izveidots no jauna</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Saņemts paziņojums par grafika izmaiņām</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Saņemts paziņojums par neatrastu PDF failu</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Printera izvēle</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Drukājamais fails</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Noklusējuma lapa</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izvēlēties</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automātiskā druka</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Grafiks</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Žurnāls</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Drukāt tūlīt</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Sūta uz printeri…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drukā…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Izdrukāts</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nav izdrukāts</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Nākamā automātiskā druka (aptuveni):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Nākamā automātiskā druka:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nav ieplānota</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Drukas grafika iestatīšana</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Biežums</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunda</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minūte</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Nedēļas diena</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Mēneša diena</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Kopsavilkums</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Drukas žurnāls</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Vēl nav ierakstu</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Kopā ierakstu: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Valodas izvēle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara neļauj tintes printera drukas galviņai izžūt: laiku pa laikam tā izdrukā nelielu testa lapu.

Grafiks
Ieslēdziet „Automātiskā druka”, tad nospiediet „Grafiks” un izvēlieties, kad Inkovara drukās:
• Ik dienu: katru dienu izvēlētajā laikā.
• Ik nedēļu: reizi nedēļā, izvēlētajā nedēļas dienā izvēlētajā laikā.
• Ik mēnesi: reizi mēnesī, izvēlētajā datumā izvēlētajā laikā.
• Viedais: Inkovara katru dienu izvēlētajā laikā pārbauda, bet drukā tikai tad, ja kopš pēdējās veiksmīgās drukas ir uzkrājies pietiekami daudz sausa gaisa. To tā novērtē pēc relatīvā gaisa mitruma jūsu atrašanās vietā: sausa diena sver vairāk nekā mitra, tāpēc sausā laikā drukā biežāk, bet mitrā — retāk. Kartīte zem slēdža rāda, kad gaidāma nākamā druka.

Printeris un lapa
Izvēlieties printeri sadaļā „Printera izvēle”. Inkovara drukā savu testa lapu; ar „Izvēlēties” tās vietā var izmantot savu PDF failu, ar „Notīrīt” — atgriezties pie testa lapas. „Drukāt tūlīt” izdrukā lapu uzreiz.

Žurnāls
„Žurnāls” parāda, ko Inkovara ir paveikusi, jaunākos ierakstus vispirms: katru drukāšanu ar tās rezultātu, katru grafika izmaiņu un katru PDF failu, kas netika atrasts.

Datora pamodināšana
Ja ir instalēta palīgprogramma, Inkovara pamodina datoru īsi pirms plānotās drukas, lai lapa tiktu izdrukāta arī tad, kad dators guļ.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versija %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programmatūras atjauninājums</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Jums ir jaunākā versija.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ ir jaunākā versija.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Pieejama jauna versija: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Atvērt lejupielādes lapu</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Atjauninājumu pārbaude neizdevās: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Atjauninājumu plūsmas adrese nav http vai https adrese.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Atjauninājumu plūsma ir pārāk liela.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Atjauninājumu meklēšana ilga pārāk ilgi.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Atjauninājumu serveris neatbildēja laikā.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Atjauninājumu serveris atbildēja ar HTTP statusu %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Nevarēja sasniegt atjauninājumu serveri.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Atjauninājumu plūsmu nevarēja nolasīt.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Atjauninājumu plūsma nenorāda drošu lejupielādes adresi.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nav</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>dīkstāvē</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>apstrādā</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>apturēts</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>gaida</translation>
    </message>
    <message>
        <source>held</source>
        <translation>aizturēts</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>atcelts</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>pārtraukts</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>pabeigts</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Printeris “%@” neeksistē</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Printeris “%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nepieņem darbus</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>printera stāvokļa iemesli: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Darbs %1$d printerī “%2$@” drukas sistēmai vairs nav zināms; tā iznākums nav zināms</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Darbs %1$d printerī “%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Darbs %1$d printerī “%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Darbs %1$d printerī “%2$@” netika pabeigts %3$d s laikā</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>darba stāvoklis nav zināms: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>darba stāvoklis: %1$@; darba stāvokļa iemesli: %2$@; printera stāvokļa iemesli: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>printera ziņojums: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>atcelt neizdevās: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>darbs tika atcelts</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Nevar ielādēt drukāšanas moduli: %@</translation>
    </message>
</context>
</TS>
