<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>दैनिक</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>साप्ताहिक</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>मासिक</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>स्मार्ट</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>हर दिन %@ बजे प्रिंट करें</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>हर %@ को %@ बजे प्रिंट करें</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>हर सप्ताह %@ बजे प्रिंट करें</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>हर महीने की %d तारीख को %@ बजे प्रिंट करें</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>हर महीने %@ बजे प्रिंट करें</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>नमी के आधार पर स्मार्ट प्रिंट</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>रविवार</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>सोमवार</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>मंगलवार</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>बुधवार</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>गुरुवार</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>शुक्रवार</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>शनिवार</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>प्रिंट करने के लिए PDF फ़ाइल लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>कोई प्रिंटर नहीं चुना गया है।</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>पेज प्रिंटर को भेज दिया गया।</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>प्रिंट नहीं हो सका: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>ऐप्लिकेशन फ़ोल्डर नहीं बनाया जा सका: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>लॉग फ़ाइल मौजूद नहीं है, नई लॉग फ़ाइल बनाई जा रही है</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>नई लॉग फ़ाइल बन गई</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>लॉग फ़ाइल खाली है, फिर से आरंभ की जा रही है</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>लॉग फ़ाइल मान्य है</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>लॉग फ़ाइल फिर से बन गई</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>शेड्यूल बदलने की सूचना मिली</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF फ़ाइल न मिलने की सूचना मिली</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>प्रिंटर चुनें</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>प्रिंट फ़ाइल</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>डिफ़ॉल्ट पेज</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>ऑटो प्रिंट</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>शेड्यूल</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>अभी प्रिंट करें</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>प्रिंटर को भेजा जा रहा है…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>प्रिंट हो रहा है…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ प्रिंट हो गया</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ प्रिंट नहीं हुआ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>अगला ऑटो प्रिंट (अनुमानित):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>अगला ऑटो प्रिंट:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>शेड्यूल नहीं है</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>प्रिंट शेड्यूल सेट करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>शेड्यूल का प्रकार</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>घंटा</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>सप्ताह का दिन</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>महीने का दिन</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>सारांश</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>प्रिंट लॉग</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>अभी कोई लॉग नहीं है</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>कुल लॉग प्रविष्टियाँ: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>भाषा चुनें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara समय-समय पर एक छोटा टेस्ट पेज प्रिंट करके आपके इंकजेट प्रिंटर के प्रिंट हेड को सूखने से बचाता है।

शेड्यूल
“ऑटो प्रिंट” चालू करें, फिर “शेड्यूल” दबाकर चुनें कि Inkovara कब प्रिंट करे:
• दैनिक: हर दिन चुने गए समय पर।
• साप्ताहिक: सप्ताह में एक बार, चुने गए दिन और चुने गए समय पर।
• मासिक: महीने में एक बार, चुनी गई तारीख और चुने गए समय पर।
• स्मार्ट: Inkovara हर दिन चुने गए समय पर जाँच करता है, लेकिन तभी प्रिंट करता है जब पिछले सफल प्रिंट के बाद से पर्याप्त सूखी हवा जमा हो चुकी हो। यह आपके स्थान की सापेक्ष आर्द्रता से तय होता है: सूखा दिन नम दिन से ज़्यादा गिना जाता है, इसलिए सूखे मौसम में यह ज़्यादा बार और नम मौसम में कम बार प्रिंट करता है। स्विच के नीचे का कार्ड दिखाता है कि अगला प्रिंट कब होने की उम्मीद है।

प्रिंटर और पेज
“प्रिंटर चुनें” में अपना प्रिंटर चुनें। Inkovara अपना खुद का टेस्ट पेज प्रिंट करता है; इसके बजाय अपनी PDF फ़ाइल इस्तेमाल करने के लिए “चुनें” दबाएँ, और टेस्ट पेज पर लौटने के लिए “हटाएँ” दबाएँ। “अभी प्रिंट करें” पेज को तुरंत प्रिंट करता है।

लॉग
“लॉग” दिखाता है कि Inkovara ने क्या किया, सबसे नया सबसे ऊपर: हर प्रिंट और उसका परिणाम, शेड्यूल का हर बदलाव और हर वह PDF फ़ाइल जो नहीं मिली।

कंप्यूटर को जगाना
अगर सहायक प्रोग्राम इंस्टॉल है, तो Inkovara किसी तय प्रिंट से थोड़ा पहले कंप्यूटर को जगा देता है, ताकि कंप्यूटर के स्लीप में होने पर भी पेज प्रिंट हो जाए।</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>संस्करण %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>आपके पास नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>नया संस्करण उपलब्ध है: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>डाउनलोड पेज खोलें</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>अपडेट की जाँच विफल रही: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>अपडेट फ़ीड का पता http या https पता नहीं है।</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>अपडेट फ़ीड बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>अपडेट की जाँच में बहुत समय लगा।</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>अपडेट सर्वर ने समय पर जवाब नहीं दिया।</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>अपडेट सर्वर ने HTTP स्थिति %d के साथ जवाब दिया।</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>अपडेट सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>अपडेट फ़ीड पढ़ी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>अपडेट फ़ीड कोई सुरक्षित डाउनलोड पता नहीं देती।</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>प्रोसेस हो रहा है</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>प्रतीक्षा में</translation>
    </message>
    <message>
        <source>held</source>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>निरस्त</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>प्रिंटर "%@" मौजूद नहीं है</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>प्रिंटर "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>कार्य स्वीकार नहीं कर रहा</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>प्रिंटर की स्थिति के कारण: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@" पर कार्य %1$d अब प्रिंट सिस्टम को ज्ञात नहीं है; इसका परिणाम अज्ञात है</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@" पर कार्य %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@" पर कार्य %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@" पर कार्य %1$d %3$d सेकंड में पूरा नहीं हुआ</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>कार्य की स्थिति अज्ञात: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>कार्य की स्थिति: %1$@; कार्य की स्थिति के कारण: %2$@; प्रिंटर की स्थिति के कारण: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>प्रिंटर का संदेश: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>रद्द करना विफल रहा: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>कार्य रद्द कर दिया गया</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>प्रिंट मॉड्यूल लोड नहीं किया जा सका: %@</translation>
    </message>
</context>
</TS>
