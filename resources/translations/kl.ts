<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kl" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Ullormut</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Sap. ak.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Qaammammut</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Silatooq</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Naqiterineq ullut tamaasa nal. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Naqiterineq sapaatip akunneri tamaasa: %@ nal. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Naqiterineq sapaatip akunneri tamaasa nal. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Naqiterineq qaammatit tamaasa ulloq %d nal. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Naqiterineq qaammatit tamaasa nal. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Naqiterineq silatooq isugutassuseq naapertorlugu</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>sapaat</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ataasinngorneq</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>marlunngorneq</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>pingasunngorneq</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>sisamanngorneq</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>tallimanngorneq</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>arfininngorneq</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>PDF-fili naqiterneqartussaq atuarneqarsinnaanngilaq.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Naqiterut toqqarneqanngilaq.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Quppernera naqiterummut nassiunneqarpoq.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Kukkuneq ilisimaneqanngitsoq</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Naqiterineq iluatsinngilaq: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF-fili toqqaruk</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Programmip mappia pilersinneqarsinnaanngilaq: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Nalunaarsuutip filia pigineqanngilaq, nutaamik pilersitsivoq</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nalunaarsuutip filia nutaaq pilersinneqarpoq</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Nalunaarsuutip filia imaqanngilaq, aallarteqqinneqarpoq</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Nalunaarsuutip filia atuussinnaavoq</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Nalunaarsuutip filia pilersinneqaqqippoq</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Pilersaarutip allanngortinneqarneranik nalunaarut tiguneqarpoq</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF-filip nassaarineqannginneranik nalunaarut tiguneqarpoq</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Naqiterut</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Naqitassaq</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Quppernera tunngaviusoq</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Toqqaruk</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Peeruk</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Nammineq naqiterineq</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pilersaarut</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Nalunaarsuut</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Maanna naqiterit</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Naqiteriummut nassiunneqarpoq…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Naqiterneqarpoq…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Naqiterneqarsimavoq</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Naqiterneqanngilaq</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Oqaatsit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Pillugu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Anigit</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Naqiterineq tulliuttoq (missingiut):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Naqiterineq tulliuttoq:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Pilersaarusiorneqanngilaq</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Naqiterinissamut pilersaarut aaqqissoruk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Matuguk</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Suussusia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Piffissaq</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Nalunaaquttap akunnera</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutsi</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Sapaatip akunnerani ulloq</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Qaammammi ulloq</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Eqikkaaneq</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Naqiterinermi nalunaarsuut</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Suli allattoqanngilaq</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Allakkat katillugit: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Oqaatsit toqqakkit</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ujarlerit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Taamaatiguk</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Ikiuutit</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara-p naqiterutivit niaquata panernissaa pinngitsoortittarpaa, ilaanni quppernermik misiliummik mikisumik naqiterisarluni.

Pilersaarut
»Nammineq naqiterineq« ikiguk, taava »Pilersaarut« tooruk Inkovara-p qaqugu naqiterisarnissaa toqqassallugu:
• Ullormut: ullut tamaasa piffissami toqqakkanni.
• Sap. ak. (sapaatip akunneranut): sapaatip akunneranut ataasiarluni, ullormi toqqakkanni piffissamilu toqqakkanni.
• Qaammammut: qaammammut ataasiarluni, ullormi toqqakkanni piffissamilu toqqakkanni.
• Silatooq: Inkovara ullut tamaasa piffissami toqqakkanni misissuisarpoq, naqiterisarporli taamaallaat naqiterinerup kingulliup iluatsittup kingorna silaannaq panertoq naammattumik katersimappat. Tamanna naliliiffigisarpaa najugaqarfinni silaannaap isugutassusia naapertorlugu: ulloq panertoq ullormit isugutattumit annerusumik naatsorsorneqartarpoq, taamaattumik sila panertillugu akulikinnerusumik naqiterisarpoq, isugutattillugulu akuttunerusumik. Kortip ikitsissutip ataaniittup takutippaa naqiterineq tulliuttoq qaqugu naatsorsuutigineqarnersoq.

Naqiterut quppernerlu
Naqiterutit »Naqiterut«-mi toqqaruk. Inkovara quppernermik misiliummik namminermit naqiterisarpoq; »Toqqaruk« tooruk PDF-filimik nammineq pigisannik atuerusukkuit, »Peeruk« tooruk quppernermut misiliummut uterusukkuit. »Maanna naqiterit« quppernermik erngerluni naqiterivoq.

Nalunaarsuut
»Nalunaarsuut«-ip takutippai Inkovara-p suliarisimasai, nutaanerpaat siulliullugit: naqiterineq tamarmi angusaalu, pilersaarutip allanngortinneqarnera tamarmi PDF-filillu nassaarineqarsimanngitsut tamarmik.

Qarasaasiap itersarnera
Ikiortaasiaq ikkussorsimappat, Inkovara-p qarasaasiaq itersartarpaa naqiterinissaq pilersaarutigisaq sioqqullugu, taamaalilluni quppernera naqiterneqartarpoq qarasaasiaq sinittoq aamma.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versioni %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Nutarteruk</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programmip nutarterneqarnera</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Versioni nutaanerpaaq atorpat.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ tassaavoq versioni nutaanerpaaq.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Versioni nutaaq pissarsiarineqarsinnaavoq: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Aaneqarfia ammaruk</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Nutarterinissanik misissuineq iluatsinngilaq: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Nutarterinerit aqqutaata najugaa http- imaluunniit https-imik najugaanngilaq.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Nutarterinerit aqqutaat angeqqapiluttuq.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Nutarterinernik ujarlerneq sivisuallaarpoq.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Nutarterinernut qarasaasiaq piffissaq naapertorlugu akissuteqanngilaq.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Nutarterinernut qarasaasiaq HTTP-kiisitsisoq %d atorlugu akivoq.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Nutarterinernut qarasaasiaq attavigineqarsinnaanngilaq.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Nutarterinerit aqqutaat atuarneqarsinnaanngilaq.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Nutarterinerit aqqutaata aaqqiissutinik aaneqarfissaq isumannaatsoq taanngilaa.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>soqanngilaq</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>sulinngilaq</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>suliarineqarpoq</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>unitsinneqarpoq</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>utaqqivoq</translation>
    </message>
    <message>
        <source>held</source>
        <translation>tigummiarineqarpoq</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>atorunnaarsinneqarpoq</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>kipitinneqarpoq</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>naammassivoq</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Naqiterut "%@" atuutinngilaq</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Naqiterut "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>suliassanik tigusinngilaq</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>naqiterutip qanoq issusianut pissutit: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Suliassaq %1$d "%2$@"-mi naqiterinermut aaqqissuussamit ilisimaneqarunnaarpoq; inernera ilisimaneqanngilaq</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Suliassaq %1$d "%2$@"-mi: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Suliassaq %1$d "%2$@"-mi: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Suliassaq %1$d "%2$@"-mi sekundini %3$d-ni naammassinngilaq</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>suliassap qanoq issusia ilisimaneqanngilaq: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>suliassap qanoq issusia: %1$@; suliassap qanoq issusianut pissutit: %2$@; naqiterutip qanoq issusianut pissutit: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>naqiterutip nalunaarutaa: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>atorunnaarsinneqarsinnaanngilaq: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>suliassaq atorunnaarsinneqarpoq</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Naqiterinermut modulia aallerneqarsinnaanngilaq: %@</translation>
    </message>
</context>
</TS>
