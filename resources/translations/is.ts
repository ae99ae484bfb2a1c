<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Daglega</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Vikulega</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mánaðarlega</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Snjallt</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Prenta daglega kl. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Prenta vikulega: %@ kl. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Prenta vikulega kl. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Prenta %d. hvers mánaðar kl. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Prenta mánaðarlega kl. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Snjallprentun eftir rakastigi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>sunnudagur</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>mánudagur</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>þriðjudagur</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miðvikudagur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>fimmtudagur</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>föstudagur</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>laugardagur</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Ekki tókst að hlaða inn PDF-skránni sem á að prenta.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Enginn prentari er valinn.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Síðan var send í prentarann.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Óþekkt villa</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Prentun mistókst: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Velja PDF-skrá</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Ekki tókst að búa til forritsmöppu: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Atvikaskráin er ekki til, bý til nýja atvikaskrá</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Ný atvikaskrá búin til</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Atvikaskráin er tóm, frumstilli aftur</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Atvikaskráin er gild</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Atvikaskráin búin til aftur</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Tilkynning um breytta áætlun móttekin</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Tilkynning um PDF-skrá sem fannst ekki móttekin</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Prentari</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Prentskrá</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Sjálfgefin síða</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velja</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fjarlægja</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Sjálfvirk prentun</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Áætlun</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Atvikaskrá</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Prenta núna</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Sendir á prentara…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Prentar…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Prentað</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ekki prentað</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Tungumál</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Hætta</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Næsta prentun (áætl.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Næsta prentun:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ekki á áætlun</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Stilla prentáætlun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Tíðni</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tími</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Klukkustund</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Mínúta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Vikudagur</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dagur mánaðar</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Samantekt</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Atvikaskrá prentunar</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Engar færslur enn</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Færslur alls: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Velja tungumál</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Leita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hjálp</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara kemur í veg fyrir að prenthaus bleksprautuprentarans þíns þorni með því að prenta litla prufusíðu öðru hverju.

Áætlun
Kveiktu á „Sjálfvirk prentun“ og smelltu svo á „Áætlun“ til að velja hvenær Inkovara prentar:
• Daglega: alla daga á völdum tíma.
• Vikulega: einu sinni í viku, á völdum vikudegi á völdum tíma.
• Mánaðarlega: einu sinni í mánuði, á völdum degi á völdum tíma.
• Snjallt: Inkovara athugar stöðuna alla daga á völdum tíma en prentar aðeins þegar nóg þurrt loft hefur safnast upp frá síðustu vel heppnuðu prentun. Það metur þetta út frá rakastigi þar sem þú ert: þurr dagur vegur þyngra en rakur, svo í þurru veðri prentar það oftar og í röku veðri sjaldnar. Spjaldið undir rofanum sýnir hvenær næsta prentun er væntanleg.

Prentari og síða
Veldu prentarann undir „Prentari“. Inkovara prentar eigin prufusíðu; smelltu á „Velja“ til að nota þína eigin PDF-skrá í staðinn og á „Fjarlægja“ til að fara aftur í prufusíðuna. „Prenta núna“ prentar síðuna strax.

Atvikaskrá
„Atvikaskrá“ sýnir hvað Inkovara hefur gert, nýjast fyrst: hverja prentun með niðurstöðu sinni, hverja breytingu á áætluninni og hverja PDF-skrá sem fannst ekki.

Að vekja tölvuna
Þegar hjálparforritið er uppsett vekur Inkovara tölvuna skömmu fyrir áætlaða prentun, svo síðan prentist jafnvel á meðan tölvan er í svefni.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Útgáfa %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppfæra</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Hugbúnaðaruppfærsla</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Þú ert með nýjustu útgáfu.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ er nýjasta útgáfan.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Ný útgáfa er í boði: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Opna niðurhalssíðu</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Leit að uppfærslum mistókst: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Slóð uppfærslustraumsins er ekki http- eða https-slóð.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Uppfærslustraumurinn er of stór.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Leitin að uppfærslum tók of langan tíma.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Uppfærsluþjónninn svaraði ekki í tæka tíð.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Uppfærsluþjónninn svaraði með HTTP-stöðu %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Ekki náðist samband við uppfærsluþjóninn.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Ekki tókst að lesa uppfærslustrauminn.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Uppfærslustraumurinn gefur enga örugga niðurhalsslóð.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>engar</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>aðgerðalaus</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>í vinnslu</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stöðvaður</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>í bið</translation>
    </message>
    <message>
        <source>held</source>
        <translation>í haldi</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>hætt við</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>rofið</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>lokið</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Prentarinn „%@“ er ekki til</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Prentarinn „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>tekur ekki við verkum</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>ástæður stöðu prentara: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Verk %1$d á „%2$@“ er ekki lengur þekkt prentkerfinu; niðurstaða þess er óþekkt</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Verk %1$d á „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Verk %1$d á „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Verki %1$d á „%2$@“ lauk ekki innan %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>staða verks óþekkt: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>staða verks: %1$@; ástæður stöðu verks: %2$@; ástæður stöðu prentara: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>skilaboð prentara: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>ekki tókst að hætta við það: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>hætt var við verkið</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Ekki tókst að hlaða prenteiningunni: %@</translation>
    </message>
</context>
</TS>
