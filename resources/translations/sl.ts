<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dnevno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Tedensko</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mesečno</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Pametno</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Tiskanje vsak dan ob %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Tiskanje vsak teden: %@ ob %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Tiskanje tedensko ob %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Tiskanje na %d. dan vsakega meseca ob %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Tiskanje mesečno ob %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Pametno tiskanje glede na vlažnost</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>nedelja</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ponedeljek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>torek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>sreda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>četrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>petek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Datoteke PDF ni bilo mogoče naložiti.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Izbran ni noben tiskalnik.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Stran je bila poslana tiskalniku.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Neznana napaka</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Tiskanje ni uspelo: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Izberi datoteko PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Mape programa ni mogoče ustvariti: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Dnevniška datoteka ne obstaja, ustvarjanje nove dnevniške datoteke</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nova dnevniška datoteka ustvarjena</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Dnevniška datoteka je prazna, vnovična inicializacija</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Dnevniška datoteka je veljavna</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Dnevniška datoteka znova ustvarjena</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Prejeto obvestilo o spremembi urnika</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Prejeto obvestilo o manjkajoči datoteki PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Izbira tiskalnika</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Datoteka za tiskanje</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Privzeta stran</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Samodejno tiskanje</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Urnik</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Natisni zdaj</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Pošiljanje tiskalniku…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Tiskanje…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Natisnjeno</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ni natisnjeno</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Naslednje samodejno tiskanje (okvirno):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Naslednje samodejno tiskanje:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ni načrtovano</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Nastavitev urnika tiskanja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Način</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ura</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dan v tednu</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dan v mesecu</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Povzetek</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Dnevnik tiskanja</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Še ni vnosov</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Skupno število vnosov: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Izbira jezika</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara preprečuje, da bi se tiskalna glava vašega brizgalnega tiskalnika izsušila, tako da občasno natisne majhno testno stran.

Urnik
Vklopite »Samodejno tiskanje«, nato pritisnite »Urnik« in izberite, kdaj naj Inkovara tiska:
• Dnevno: vsak dan ob izbrani uri.
• Tedensko: enkrat na teden, na izbrani dan v tednu ob izbrani uri.
• Mesečno: enkrat na mesec, na izbrani dan ob izbrani uri.
• Pametno: Inkovara vsak dan ob izbrani uri preveri, ali je treba tiskati, in natisne le, ko se je od zadnjega uspešnega tiskanja nabralo dovolj suhega zraka. To presodi po relativni vlažnosti na vašem kraju: suh dan šteje več kot vlažen, zato v suhem vremenu tiska pogosteje, v vlažnem pa redkeje. Kartica pod stikalom prikazuje, kdaj je pričakovano naslednje tiskanje.

Tiskalnik in stran
Tiskalnik izberite pod »Izbira tiskalnika«. Inkovara natisne svojo testno stran; z »Izberi« namesto nje uporabite svojo datoteko PDF, s »Počisti« se vrnete na testno stran. »Natisni zdaj« stran natisne takoj.

Dnevnik
»Dnevnik« prikazuje, kaj je Inkovara naredila, od najnovejšega naprej: vsako tiskanje z rezultatom, vsako spremembo urnika in vsako datoteko PDF, ki je ni bilo mogoče najti.

Prebujanje računalnika
Če je nameščen pomožni program, Inkovara prebudi računalnik malo pred načrtovanim tiskanjem, da se stran natisne tudi, ko računalnik spi.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Različica %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Imate najnovejšo različico.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ je najnovejša različica.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Na voljo je nova različica: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Odpri stran za prenos</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Preverjanje posodobitev ni uspelo: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Naslov vira posodobitev ni naslov http ali https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Vir posodobitev je prevelik.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Iskanje posodobitev je trajalo predolgo.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Strežnik za posodobitve ni odgovoril pravočasno.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Strežnik za posodobitve je odgovoril s stanjem HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Strežnika za posodobitve ni mogoče doseči.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Vira posodobitev ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Vir posodobitev ne navaja varnega naslova za prenos.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brez</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>nedejaven</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>obdeluje</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>ustavljen</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>na čakanju</translation>
    </message>
    <message>
        <source>held</source>
        <translation>zadržan</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>preklican</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>prekinjen</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>dokončan</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Tiskalnik »%@« ne obstaja</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Tiskalnik »%1$@«: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ne sprejema poslov</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>razlogi za stanje tiskalnika: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Posel %1$d na »%2$@« sistemu za tiskanje ni več znan; njegov izid ni znan</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Posel %1$d na »%2$@«: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Posel %1$d na »%2$@«: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Posel %1$d na »%2$@« se ni končal v %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>stanje posla neznano: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>stanje posla: %1$@; razlogi za stanje posla: %2$@; razlogi za stanje tiskalnika: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>sporočilo tiskalnika: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>preklic ni uspel: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>posel je bil preklican</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Modula za tiskanje ni mogoče naložiti: %@</translation>
    </message>
</context>
</TS>
