<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fo" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dagliga</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Vikuliga</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mánaðarliga</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Klókt</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Prenta hvønn dag kl. %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Prenta vikuliga: %@ kl. %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Prenta vikuliga kl. %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Prenta tann %d. í hvørjum mánaði kl. %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Prenta mánaðarliga kl. %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Klók prentan eftir luftvætu</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>sunnudagur</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>mánadagur</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>týsdagur</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mikudagur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>hósdagur</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fríggjadagur</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>leygardagur</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Tað bar ikki til at heinta PDF-fíluna, ið skal prentast.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Eingin prentari er valdur.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Síðan er send til prentaran.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Ókend villa</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Prentanin miseydnaðist: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Vel PDF-fílu</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Tað bar ikki til at stovna mappuna hjá forritinum: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Loggfílan finst ikki, stovnar nýggja loggfílu</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nýggj loggfíla stovnað</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Loggfílan er tóm, byrjar av nýggjum</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Loggfílan er í lagi</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Loggfílan stovnað av nýggjum</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Fráboðan um broytta tíðarætlan móttikin</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Fráboðan um PDF-fílu, ið ikki varð funnin, móttikin</translation>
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
        <translation>Prentfíla</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Forvald síða</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Strika</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Sjálvvirkin prentan</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tíðarætlan</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggur</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Prenta nú</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Sendir til prentaran…</translation>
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
        <translation>✗ Ikki prentað</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Mál</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Enda</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Næsta prentan (áleið):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Næsta prentan:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ikki ætlað</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Set upp tíðarætlan fyri prentan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lat aftur</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Títtleiki</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tíð</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Tími</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuttur</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Vikudagur</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Mánaðardagur</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Samandráttur</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Prentloggur</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Eingir postar enn</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Postar í alt: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Vel mál</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Leita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Angra</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hjálp</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara forðar fyri, at prentihøvdið á bleksprentaranum hjá tær tornar, við at prenta eina lítla royndarsíðu við og við.

Tíðarætlan
Tendra „Sjálvvirkin prentan“, og trýst síðan á „Tíðarætlan“ fyri at velja, nær Inkovara prentar:
• Dagliga: hvønn dag á valdu tíðini.
• Vikuliga: eina ferð um vikuna, á valda vikudegnum á valdu tíðini.
• Mánaðarliga: eina ferð um mánaðin, á valda degnum á valdu tíðini.
• Klókt: Inkovara kannar hvønn dag á valdu tíðini, men prentar bert, tá ið nóg nógv turr luft er savnað síðan seinastu vælheppnaðu prentanina. Tað metir hetta eftir lutfalsligu luftvætuni, har tú ert: ein turrur dagur telur meira enn ein vátur, so í turrum veðri prentar tað oftari og í vátum veðri sjáldnari. Kortið undir kontaktini vísir, nær næsta prentan væntast.

Prentari og síða
Vel prentaran undir „Prentari“. Inkovara prentar sína egnu royndarsíðu; trýst á „Vel“ fyri heldur at nýta tína egnu PDF-fílu, og á „Strika“ fyri at fara aftur til royndarsíðuna. „Prenta nú“ prentar síðuna beinanvegin.

Loggur
„Loggur“ vísir, hvat Inkovara hevur gjørt, tað nýggjasta fyrst: hvørja prentan við úrslitinum, hvørja broyting av tíðarætlanini og hvørja PDF-fílu, ið ikki varð funnin.

At vekja teldina
Tá ið hjálparforritið er innlagt, vekir Inkovara teldina stutt áðrenn eina ætlaða prentan, so síðan verður prentað, eisini meðan teldan svevur.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Útgáva %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Dagfør</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ritbúnaðardagføring</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Tú hevur nýggjastu útgávuna.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ er nýggjasta útgávan.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Ein nýggj útgáva er tøk: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Lat niðurtøkusíðuna upp</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Leitingin eftir dagføringum miseydnaðist: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adressan hjá dagføringarrásini er ikki ein http- ella https-adressa.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Dagføringarrásin er ov stór.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Leitingin eftir dagføringum tók ov langa tíð.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Dagføringarambætarin svaraði ikki í tíð.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Dagføringarambætarin svaraði við HTTP-støðu %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Sambandið við dagføringarambætaran miseydnaðist.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Dagføringarrásin kundi ikki lesast.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Dagføringarrásin gevur onga trygga niðurtøkuadressu.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>eingin</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ikki í gongd</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>í gongd</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>steðgaður</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>bíðar</translation>
    </message>
    <message>
        <source>held</source>
        <translation>hildin aftur</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>strikaður</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>avbrotin</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>liðugur</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Prentarin "%@" finst ikki</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Prentarin "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>tekur ikki ímóti arbeiðum</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>orsøk til støðu prentarans: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Arbeiði %1$d á "%2$@" er ikki longur kent í prentskipanini; úrslitið er ókent</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Arbeiði %1$d á "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Arbeiði %1$d á "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Arbeiði %1$d á "%2$@" varð ikki liðugt innan %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>støða arbeiðsins ókend: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>støða arbeiðsins: %1$@; orsøk til støðu arbeiðsins: %2$@; orsøk til støðu prentarans: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>boð frá prentaranum: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>strikingin miseydnaðist: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>arbeiðið varð strikað</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Tað bar ikki til at heinta prentmodulið: %@</translation>
    </message>
</context>
</TS>
