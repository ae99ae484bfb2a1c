<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Kasdien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Kas savaitę</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Kas mėnesį</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Išmanusis</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Spausdinti kasdien %@ val.</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Spausdinti kas savaitę: %@, %@ val.</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Spausdinti kas savaitę %@ val.</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Spausdinti kiekvieno mėnesio %d d. %@ val.</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Spausdinti kas mėnesį %@ val.</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Išmanusis spausdinimas pagal drėgmę</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>sekmadienis</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>pirmadienis</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>antradienis</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>trečiadienis</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ketvirtadienis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>penktadienis</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>šeštadienis</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Nepavyko įkelti PDF failo.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nepasirinktas joks spausdintuvas.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Puslapis išsiųstas į spausdintuvą.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Nežinoma klaida</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Spausdinti nepavyko: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Pasirinkti PDF failą</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nepavyko sukurti programos aplanko: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Žurnalo failo nėra, kuriamas naujas žurnalo failas</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Sukurtas naujas žurnalo failas</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Žurnalo failas tuščias, inicijuojamas iš naujo</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Žurnalo failas tinkamas</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Žurnalo failas sukurtas iš naujo</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Gautas pranešimas apie pakeistą tvarkaraštį</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Gautas pranešimas apie nerastą PDF failą</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Pasirinkti spausdintuvą</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Spausdinamas failas</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Numatytasis puslapis</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatinis spausdinimas</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tvarkaraštis</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Žurnalas</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Spausdinti dabar</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Siunčiama į spausdintuvą…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Spausdinama…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Išspausdinta</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Neišspausdinta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Kitas automatinis spausdinimas (apyt.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Kitas automatinis spausdinimas:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nesuplanuota</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Spausdinimo tvarkaraščio nustatymas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Valanda</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutė</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Savaitės diena</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Mėnesio diena</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Santrauka</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Spausdinimo žurnalas</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Įrašų dar nėra</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Iš viso įrašų: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Pasirinkti kalbą</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara neleidžia išdžiūti rašalinio spausdintuvo spausdinimo galvutei: kartkartėmis išspausdina nedidelį bandomąjį puslapį.

Tvarkaraštis
Įjunkite „Automatinis spausdinimas“, tada paspauskite „Tvarkaraštis“ ir pasirinkite, kada Inkovara spausdins:
• Kasdien: kiekvieną dieną pasirinktu laiku.
• Kas savaitę: kartą per savaitę, pasirinktą savaitės dieną pasirinktu laiku.
• Kas mėnesį: kartą per mėnesį, pasirinktą dieną pasirinktu laiku.
• Išmanusis: Inkovara kasdien pasirinktu laiku patikrina, bet spausdina tik tada, kai nuo paskutinio sėkmingo spausdinimo susikaupė pakankamai sauso oro. Tai vertinama pagal santykinę oro drėgmę jūsų vietovėje: sausa diena sveria daugiau nei drėgna, todėl sausu oru spausdinama dažniau, o drėgnu – rečiau. Kortelėje po jungikliu rodoma, kada laukiamas kitas spausdinimas.

Spausdintuvas ir puslapis
Spausdintuvą pasirinkite skiltyje „Pasirinkti spausdintuvą“. Inkovara spausdina savo bandomąjį puslapį; mygtuku „Pasirinkti“ vietoj jo galite naudoti savo PDF failą, o mygtuku „Išvalyti“ grįžti prie bandomojo puslapio. „Spausdinti dabar“ iškart išspausdina puslapį.

Žurnalas
„Žurnale“ matyti, ką Inkovara atliko, naujausi įrašai pirmiausia: kiekvienas spausdinimas su rezultatu, kiekvienas tvarkaraščio pakeitimas ir kiekvienas nerastas PDF failas.

Kompiuterio pažadinimas
Kai pagalbinė programa įdiegta, Inkovara pažadina kompiuterį prieš pat suplanuotą spausdinimą, kad puslapis būtų išspausdintas net ir kompiuteriui miegant.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versija %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Naujinti</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programinės įrangos naujinimas</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Naudojate naujausią versiją.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ yra naujausia versija.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Yra nauja versija: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Atverti atsisiuntimo puslapį</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Nepavyko patikrinti naujinimų: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Naujinimų sklaidos kanalo adresas nėra http ar https adresas.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Naujinimų sklaidos kanalas per didelis.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Naujinimų paieška truko per ilgai.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Naujinimų serveris laiku neatsakė.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Naujinimų serveris atsakė HTTP būsena %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Nepavyko pasiekti naujinimų serverio.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Nepavyko perskaityti naujinimų sklaidos kanalo.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Naujinimų sklaidos kanalas nenurodo saugaus atsisiuntimo adreso.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>laisvas</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>apdorojama</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>sustabdytas</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>laukia</translation>
    </message>
    <message>
        <source>held</source>
        <translation>sulaikyta</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>atšaukta</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>nutraukta</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>baigta</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Spausdintuvo „%@“ nėra</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Spausdintuvas „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nepriima užduočių</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>spausdintuvo būsenos priežastys: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Užduotis %1$d spausdintuve „%2$@“ spausdinimo sistemai nebežinoma; jos rezultatas nežinomas</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Užduotis %1$d spausdintuve „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Užduotis %1$d spausdintuve „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Užduotis %1$d spausdintuve „%2$@“ nebaigta per %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>užduoties būsena nežinoma: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>užduoties būsena: %1$@; užduoties būsenos priežastys: %2$@; spausdintuvo būsenos priežastys: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>spausdintuvo pranešimas: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>atšaukti nepavyko: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>užduotis atšaukta</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Nepavyksta įkelti spausdinimo modulio: %@</translation>
    </message>
</context>
</TS>
