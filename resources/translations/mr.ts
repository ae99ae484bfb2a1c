<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>दररोज</translation>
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
        <translation>दररोज %@ वाजता प्रिंट करा</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>दर %@, %@ वाजता प्रिंट करा</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>दर आठवड्याला %@ वाजता प्रिंट करा</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>दर महिन्याच्या %d तारखेला %@ वाजता प्रिंट करा</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>दर महिन्याला %@ वाजता प्रिंट करा</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>आर्द्रतेनुसार स्मार्ट प्रिंट</translation>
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
        <translation>मंगळवार</translation>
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
        <translation>प्रिंट करण्यासाठी PDF फाइल लोड करता आली नाही.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>कोणताही प्रिंटर निवडलेला नाही.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>पृष्ठ प्रिंटरकडे पाठवले.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>अज्ञात त्रुटी</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>प्रिंट करणे अयशस्वी: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF फाइल निवडा</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>ॲप्लिकेशन फोल्डर तयार करता आले नाही: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>लॉग फाइल अस्तित्वात नाही, नवीन लॉग फाइल तयार करत आहे</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>नवीन लॉग फाइल यशस्वीरीत्या तयार केली</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>लॉग फाइल रिकामी आहे, पुन्हा सुरू करत आहे</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>लॉग फाइल वैध आहे</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>लॉग फाइल यशस्वीरीत्या पुन्हा तयार केली</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>वेळापत्रक बदलल्याची सूचना मिळाली</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF फाइल न सापडल्याची सूचना मिळाली</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>प्रिंटर निवडा</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>प्रिंट फाइल</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>डीफॉल्ट पृष्ठ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>निवडा</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>काढा</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>स्वयं-प्रिंट</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>वेळापत्रक</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>लॉग</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>आता प्रिंट करा</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>प्रिंटरकडे पाठवत आहे…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>छपाई सुरू आहे…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ छापले</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ छापले नाही</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>About</source>
        <translation>माहिती</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहेर पडा</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>पुढील स्वयं-प्रिंट (अंदाजे):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>पुढील स्वयं-प्रिंट:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>नियोजित नाही</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>प्रिंट वेळापत्रक सेट करा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>वेळापत्रकाचा प्रकार</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>वेळ</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>तास</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>मिनिट</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>आठवड्याचा दिवस</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>महिन्याचा दिवस</translation>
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
        <translation>अद्याप लॉग नाहीत</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>एकूण लॉग नोंदी: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>भाषा निवडा</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>शोधा</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara अधूनमधून एक छोटे चाचणी पृष्ठ प्रिंट करून तुमच्या इंकजेट प्रिंटरचे प्रिंट हेड सुकण्यापासून वाचवते.

वेळापत्रक
“स्वयं-प्रिंट” चालू करा, नंतर Inkovara केव्हा प्रिंट करेल हे निवडण्यासाठी “वेळापत्रक” दाबा:
• दररोज: रोज निवडलेल्या वेळी.
• साप्ताहिक: आठवड्यातून एकदा, निवडलेल्या वारी निवडलेल्या वेळी.
• मासिक: महिन्यातून एकदा, निवडलेल्या तारखेला निवडलेल्या वेळी.
• स्मार्ट: Inkovara रोज निवडलेल्या वेळी तपासते, पण शेवटच्या यशस्वी प्रिंटनंतर पुरेशी कोरडी हवा साचली असेल तरच प्रिंट करते. तुमच्या ठिकाणच्या सापेक्ष आर्द्रतेवरून ती हे ठरवते: कोरडा दिवस दमट दिवसापेक्षा जास्त मोजला जातो, त्यामुळे कोरड्या हवामानात अधिक वेळा आणि दमट हवामानात कमी वेळा प्रिंट होते. स्विचखालील कार्ड पुढील प्रिंट केव्हा अपेक्षित आहे ते दाखवते.

प्रिंटर आणि पृष्ठ
“प्रिंटर निवडा” खाली तुमचा प्रिंटर निवडा. Inkovara स्वतःचे चाचणी पृष्ठ प्रिंट करते; त्याऐवजी तुमची स्वतःची PDF फाइल वापरण्यासाठी “निवडा” दाबा, आणि चाचणी पृष्ठाकडे परत जाण्यासाठी “काढा” दाबा. “आता प्रिंट करा” पृष्ठ लगेच प्रिंट करते.

लॉग
“लॉग” मध्ये Inkovara ने काय केले ते नवीनतम आधी दिसते: प्रत्येक प्रिंट तिच्या निकालासह, वेळापत्रकातील प्रत्येक बदल आणि न सापडलेली प्रत्येक PDF फाइल.

संगणक जागा करणे
मदतनीस प्रोग्राम स्थापित असल्यास, Inkovara नियोजित प्रिंटच्या थोडे आधी संगणक जागा करते, जेणेकरून संगणक स्लीपमध्ये असतानाही पृष्ठ प्रिंट होईल.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>आवृत्ती %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>सॉफ्टवेअर अपडेट</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>तुमच्याकडे नवीनतम आवृत्ती आहे.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ ही नवीनतम आवृत्ती आहे.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>नवीन आवृत्ती उपलब्ध आहे: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>डाउनलोड पृष्ठ उघडा</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>अपडेट तपासणी अयशस्वी: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>अपडेट फीडचा पत्ता http किंवा https पत्ता नाही.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>अपडेट फीड खूप मोठी आहे.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>अपडेट तपासणीला खूप वेळ लागला.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>अपडेट सर्व्हरने वेळेत उत्तर दिले नाही.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>अपडेट सर्व्हरने HTTP स्थिती %d सह उत्तर दिले.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>अपडेट सर्व्हरपर्यंत पोहोचता आले नाही.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>अपडेट फीड वाचता आली नाही.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>अपडेट फीड कोणताही सुरक्षित डाउनलोड पत्ता देत नाही.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>निष्क्रिय</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>प्रक्रिया सुरू</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>थांबवलेला</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>प्रलंबित</translation>
    </message>
    <message>
        <source>held</source>
        <translation>रोखलेले</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>अर्धवट थांबवले</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>प्रिंटर "%@" अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>प्रिंटर "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>कार्ये स्वीकारत नाही</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>प्रिंटर स्थितीची कारणे: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@" वरील कार्य %1$d आता प्रिंट प्रणालीला ज्ञात नाही; त्याचा परिणाम अज्ञात आहे</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@" वरील कार्य %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@" वरील कार्य %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@" वरील कार्य %1$d %3$d सेकंदांत पूर्ण झाले नाही</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>कार्याची स्थिती अज्ञात: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>कार्याची स्थिती: %1$@; कार्य स्थितीची कारणे: %2$@; प्रिंटर स्थितीची कारणे: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>प्रिंटरचा संदेश: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>रद्द करणे अयशस्वी: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>कार्य रद्द केले</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>मुद्रण मॉड्यूल लोड करता आले नाही: %@</translation>
    </message>
</context>
</TS>
