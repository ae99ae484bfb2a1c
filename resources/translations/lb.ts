<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lb" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Deeglech</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlech</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Méintlech</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>All Dag um %@ drécken</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>All %@ um %@ drécken</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Wöchentlech um %@ drécken</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Den %d. vun all Mount um %@ drécken</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Méintlech um %@ drécken</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Intelligent drécken no Loftfiichtegkeet</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonndeg</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Méindeg</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dënschdeg</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mëttwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donneschdeg</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freideg</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samschdeg</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>De PDF-Fichier konnt net geluede ginn.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Et ass keen Drécker ausgewielt.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>D’Säit gouf un den Drécker geschéckt.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Onbekannte Feeler</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Drécken ass feelgeschloen: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF-Fichier auswielen</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Den Dossier vum Programm kann net ugeluecht ginn: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Protokollfichier feelt, en neie Protokollfichier gëtt ugeluecht</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Neie Protokollfichier ugeluecht</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Protokollfichier ass eidel, gëtt nei ugeluecht</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Protokollfichier ass gëlteg</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Protokollfichier nei ugeluecht</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Notifikatioun iwwer geännerten Zäitplang kritt</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Notifikatioun iwwer feelende PDF-Fichier kritt</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Drécker auswielen</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Dréckfichier</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardsäit</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswielen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ewechhuelen</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatesch drécken</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zäitplang</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Elo drécken</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Gëtt un den Drécker geschéckt…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Gëtt gedréckt…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Gedréckt</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Net gedréckt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprooch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beendegen</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Nächsten Autodrock (ongeféier):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Nächsten Autodrock:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Net geplangt</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Dréckzäitplang astellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zoumaachen</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Auerzäit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stonn</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutt</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dag vun der Woch</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dag am Mount</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Resumé</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Dréckprotokoll</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Nach keng Androungen</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Androungen am Ganzen: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprooch auswielen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ofbriechen</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hëllef</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara verhënnert, datt den Dréckkapp vun Ärem Tëntestralldrécker ausdréchent, andeems en elo an dann eng kleng Testsäit dréckt.

Zäitplang
Schalt „Automatesch drécken“ an a wielt ënner „Zäitplang“, wéini Inkovara drécke soll:
• Deeglech: all Dag zu der gewielter Auerzäit.
• Wöchentlech: eemol an der Woch, um gewielten Dag zu der gewielter Auerzäit.
• Méintlech: eemol am Mount, um gewielten Dag zu der gewielter Auerzäit.
• Intelligent: Inkovara kuckt all Dag zu der gewielter Auerzäit, dréckt awer nëmmen, wann zënter dem leschten erfollegräichen Drock genuch dréchen Loft zesummekomm ass. Dat beurteelt en no der relativer Loftfiichtegkeet do, wou Dir sidd: En dréchenen Dag zielt méi wéi e fiichten, bei dréchenem Wieder gëtt also méi dacks gedréckt a bei fiichtem Wieder méi seelen. D’Kaart ënner dem Schalter weist, wéini den nächsten Drock erwaart gëtt.

Drécker a Säit
Wielt Ären Drécker ënner „Drécker auswielen“. Inkovara dréckt seng eege Testsäit; mat „Auswielen“ huelt Dir amplaz en eegene PDF-Fichier, mat „Ewechhuelen“ gitt Dir zréck op d’Testsäit. „Elo drécken“ dréckt d’Säit direkt.

Protokoll
Am „Protokoll“ steet, wat Inkovara gemaach huet, dat Neiste fir d’éischt: all Drock mat sengem Resultat, all Ännerung vum Zäitplang an all PDF-Fichier, deen net fonnt gouf.

Computer erwächen
Ass den Hëllefsprogramm installéiert, erwächt Inkovara de Computer kuerz virun engem geplangten Drock, sou datt d’Säit och gedréckt gëtt, während de Computer schléift.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versioun %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualiséieren</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualiséierung</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Dir sidd um leschte Stand.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ ass déi neiste Versioun.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Eng nei Versioun ass disponibel: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadsäit opmaachen</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>D’Sich no Aktualiséierungen ass feelgeschloen: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>D’Adress vum Update-Feed ass keng http- oder https-Adress.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Den Update-Feed ass ze grouss.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>D’Sich no Updates huet ze laang gedauert.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Den Update-Server huet net an der Zäit geäntwert.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Den Update-Server huet mam HTTP-Status %d geäntwert.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Den Update-Server ass net erreechbar.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Den Update-Feed konnt net gelies ginn.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Den Update-Feed gëtt keng sécher Download-Adress un.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keng</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>prett</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>gëtt veraarbecht</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>waarden</translation>
    </message>
    <message>
        <source>held</source>
        <translation>zréckgehalen</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>ofgebrach</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>ofgebrach mat Feeler</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>ofgeschloss</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Den Drécker „%@“ gëtt et net</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Den Drécker „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>hëlt keng Optrag un</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>Grënn fir den Dréckerstatus: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Den Optrag %1$d op „%2$@“ ass dem Drécksystem net méi bekannt; säi Resultat ass onbekannt</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Optrag %1$d op „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Optrag %1$d op „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Den Optrag %1$d op „%2$@“ gouf net bannent %3$d s ofgeschloss</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>Optragsstatus onbekannt: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>Optragsstatus: %1$@; Grënn fir den Optragsstatus: %2$@; Grënn fir den Dréckerstatus: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>Dréckermeldung: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>Ofbriechen ass feelgeschloen: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>den Optrag gouf ofgebrach</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>De Drockmodul kann net geluede ginn: %@</translation>
    </message>
</context>
</TS>
