<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>రోజువారీ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>వారంవారీ</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>నెలవారీ</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>స్మార్ట్</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>ప్రతిరోజూ %@కి ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>ప్రతి %@ %@కి ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>వారానికోసారి %@కి ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>ప్రతి నెల %dవ తేదీన %@కి ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>నెలకోసారి %@కి ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>తేమ ఆధారంగా స్మార్ట్ ప్రింట్</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ఆదివారం</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>సోమవారం</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>మంగళవారం</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>బుధవారం</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>గురువారం</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>శుక్రవారం</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>శనివారం</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>ప్రింట్ చేయాల్సిన PDF ఫైల్‌ను లోడ్ చేయడం సాధ్యపడలేదు.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>ప్రింటర్ ఏదీ ఎంచుకోలేదు.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>పేజీ ప్రింటర్‌కు పంపబడింది.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>తెలియని లోపం</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>ప్రింట్ చేయడం విఫలమైంది: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF ఫైల్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>యాప్ ఫోల్డర్‌ను సృష్టించడం సాధ్యపడలేదు: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>లాగ్ ఫైల్ లేదు, కొత్త లాగ్ ఫైల్‌ను సృష్టిస్తోంది</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>కొత్త లాగ్ ఫైల్ విజయవంతంగా సృష్టించబడింది</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>లాగ్ ఫైల్ ఖాళీగా ఉంది, మళ్లీ ప్రారంభిస్తోంది</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>లాగ్ ఫైల్ చెల్లుబాటులో ఉంది</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>లాగ్ ఫైల్ విజయవంతంగా మళ్లీ సృష్టించబడింది</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>షెడ్యూల్ మార్పు నోటిఫికేషన్ అందింది</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF ఫైల్ కనబడలేదనే నోటిఫికేషన్ అందింది</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>ప్రింటర్ ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>ప్రింట్ ఫైల్</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>డిఫాల్ట్ పేజీ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>ఎంచుకో</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>తీసివేయి</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>ఆటో ప్రింట్</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>షెడ్యూల్</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>లాగ్</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>ఇప్పుడే ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>ప్రింటర్‌కు పంపుతోంది…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>ముద్రిస్తోంది…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ ముద్రించబడింది</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ ముద్రించబడలేదు</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message>
        <source>About</source>
        <translation>గురించి</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>నిష్క్రమించు</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>తదుపరి ఆటో ప్రింట్ (అంచనా):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>తదుపరి ఆటో ప్రింట్:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>షెడ్యూల్ చేయలేదు</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>ప్రింట్ షెడ్యూల్‌ను సెట్ చేయండి</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>సమయం</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>గంట</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>నిమిషం</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>వారంలో రోజు</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>నెలలో తేదీ</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>సారాంశం</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>ప్రింట్ లాగ్</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>ఇంకా లాగ్‌లు లేవు</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>మొత్తం లాగ్ ఎంట్రీలు: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>భాషను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>సహాయం</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara అప్పుడప్పుడు ఒక చిన్న పరీక్ష పేజీని ప్రింట్ చేస్తూ మీ ఇంక్‌జెట్ ప్రింటర్ ప్రింట్ హెడ్ ఎండిపోకుండా కాపాడుతుంది.

షెడ్యూల్
“ఆటో ప్రింట్”ను ఆన్ చేసి, Inkovara ఎప్పుడు ప్రింట్ చేయాలో ఎంచుకోవడానికి “షెడ్యూల్” నొక్కండి:
• రోజువారీ: ప్రతి రోజు ఎంచుకున్న సమయానికి.
• వారంవారీ: వారానికి ఒకసారి, ఎంచుకున్న వారం రోజున ఎంచుకున్న సమయానికి.
• నెలవారీ: నెలకు ఒకసారి, ఎంచుకున్న తేదీన ఎంచుకున్న సమయానికి.
• స్మార్ట్: Inkovara ప్రతిరోజూ ఎంచుకున్న సమయానికి తనిఖీ చేస్తుంది, కానీ చివరి విజయవంతమైన ప్రింట్ తర్వాత తగినంత పొడి గాలి పేరుకుపోయినప్పుడు మాత్రమే ప్రింట్ చేస్తుంది. మీరు ఉన్న చోటి సాపేక్ష తేమను బట్టి దీన్ని అంచనా వేస్తుంది: పొడి రోజు తేమ రోజు కంటే ఎక్కువగా లెక్కించబడుతుంది, కాబట్టి పొడి వాతావరణంలో ఎక్కువసార్లు, తేమ వాతావరణంలో తక్కువసార్లు ప్రింట్ చేస్తుంది. స్విచ్ కింద ఉన్న కార్డ్ తదుపరి ప్రింట్ ఎప్పుడు ఆశించవచ్చో చూపిస్తుంది.

ప్రింటర్ మరియు పేజీ
“ప్రింటర్ ఎంచుకోండి” కింద మీ ప్రింటర్‌ను ఎంచుకోండి. Inkovara తన సొంత పరీక్ష పేజీని ప్రింట్ చేస్తుంది; దానికి బదులుగా మీ సొంత PDF ఫైల్‌ను ఉపయోగించడానికి “ఎంచుకో” నొక్కండి, పరీక్ష పేజీకి తిరిగి వెళ్లడానికి “తీసివేయి” నొక్కండి. “ఇప్పుడే ప్రింట్ చేయి” పేజీని వెంటనే ప్రింట్ చేస్తుంది.

లాగ్
“లాగ్” Inkovara ఏమి చేసిందో కొత్తవి ముందుగా చూపిస్తుంది: ప్రతి ప్రింట్ దాని ఫలితంతో, షెడ్యూల్‌లో ప్రతి మార్పు, కనబడని ప్రతి PDF ఫైల్.

కంప్యూటర్‌ను మేల్కొలపడం
సహాయక ప్రోగ్రామ్ ఇన్‌స్టాల్ చేసి ఉంటే, Inkovara ప్లాన్ చేసిన ప్రింట్‌కు కొంచెం ముందు కంప్యూటర్‌ను మేల్కొలుపుతుంది, కాబట్టి కంప్యూటర్ స్లీప్‌లో ఉన్నప్పుడు కూడా పేజీ ప్రింట్ అవుతుంది.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>వెర్షన్ %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>అప్‌డేట్</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>సాఫ్ట్‌వేర్ అప్‌డేట్</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>మీ వద్ద తాజా వెర్షన్ ఉంది.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ తాజా వెర్షన్.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>కొత్త వెర్షన్ అందుబాటులో ఉంది: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>డౌన్‌లోడ్ పేజీని తెరువు</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>అప్‌డేట్ తనిఖీ విఫలమైంది: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>అప్‌డేట్ ఫీడ్ చిరునామా http లేదా https చిరునామా కాదు.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>అప్‌డేట్ ఫీడ్ చాలా పెద్దదిగా ఉంది.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>అప్‌డేట్‌ల తనిఖీకి చాలా ఎక్కువ సమయం పట్టింది.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>అప్‌డేట్ సర్వర్ సమయానికి స్పందించలేదు.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>అప్‌డేట్ సర్వర్ HTTP స్థితి %dతో స్పందించింది.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>అప్‌డేట్ సర్వర్‌ను చేరుకోలేకపోయాము.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>అప్‌డేట్ ఫీడ్‌ను చదవలేకపోయాము.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>అప్‌డేట్ ఫీడ్ సురక్షితమైన డౌన్‌లోడ్ చిరునామాను ఇవ్వడం లేదు.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ఏవీ లేవు</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>నిష్క్రియం</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>ప్రాసెస్ అవుతోంది</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>ఆపివేయబడింది</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>పెండింగ్‌లో</translation>
    </message>
    <message>
        <source>held</source>
        <translation>నిలిపి ఉంచబడింది</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>రద్దు చేయబడింది</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>మధ్యలో ఆపబడింది</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>పూర్తయింది</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>ప్రింటర్ "%@" లేదు</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>ప్రింటర్ "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>పనులను స్వీకరించడం లేదు</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>ప్రింటర్ స్థితి కారణాలు: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@"లో పని %1$d ప్రింట్ సిస్టమ్‌కు ఇక తెలియదు; దాని ఫలితం తెలియదు</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@"లో పని %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@"లో పని %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@"లో పని %1$d %3$d సెకన్లలో పూర్తి కాలేదు</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>పని స్థితి తెలియదు: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>పని స్థితి: %1$@; పని స్థితి కారణాలు: %2$@; ప్రింటర్ స్థితి కారణాలు: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>ప్రింటర్ సందేశం: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>రద్దు చేయడం విఫలమైంది: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>పని రద్దు చేయబడింది</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>ముద్రణ మాడ్యూల్‌ను లోడ్ చేయడం సాధ్యం కాలేదు: %@</translation>
    </message>
</context>
</TS>
