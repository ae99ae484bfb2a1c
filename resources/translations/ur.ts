<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>روزانہ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ہفتہ وار</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ماہانہ</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>اسمارٹ</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>روزانہ %@ بجے پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>ہر %@ کو %@ بجے پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>ہر ہفتے %@ بجے پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>ہر مہینے کی %d تاریخ کو %@ بجے پرنٹ کریں</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>ہر مہینے %@ بجے پرنٹ کریں</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>نمی کے مطابق اسمارٹ پرنٹ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>اتوار</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>پیر</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>منگل</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>بدھ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>جمعرات</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ہفتہ</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>پرنٹ کے لیے پی ڈی ایف فائل لوڈ نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>کوئی پرنٹر منتخب نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>صفحہ پرنٹر کو بھیج دیا گیا۔</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>نامعلوم خرابی</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>پرنٹ ناکام ہو گیا: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>پی ڈی ایف فائل منتخب کریں</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>ایپلیکیشن فولڈر نہیں بنایا جا سکا: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>لاگ فائل موجود نہیں، نئی لاگ فائل بنائی جا رہی ہے</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>نئی لاگ فائل کامیابی سے بن گئی</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>لاگ فائل خالی ہے، دوبارہ شروع کی جا رہی ہے</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>لاگ فائل درست ہے</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>لاگ فائل کامیابی سے دوبارہ بن گئی</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>شیڈول میں تبدیلی کی اطلاع موصول ہوئی</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>پی ڈی ایف فائل نہ ملنے کی اطلاع موصول ہوئی</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>پرنٹر منتخب کریں</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>پرنٹ فائل</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>ڈیفالٹ صفحہ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>خودکار پرنٹ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>شیڈول</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>لاگ</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>ابھی پرنٹ کریں</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>پرنٹر کو بھیجا جا رہا ہے…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>پرنٹ ہو رہا ہے…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ پرنٹ ہو گیا</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ پرنٹ نہیں ہوا</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>About</source>
        <translation>تعارف</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>باہر نکلیں</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>اگلا خودکار پرنٹ (متوقع):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>اگلا خودکار پرنٹ:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>شیڈول نہیں</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>پرنٹ شیڈول ترتیب دیں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>شیڈول کی قسم</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>وقت</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>گھنٹہ</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>منٹ</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>ہفتے کا دن</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>مہینے کا دن</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>خلاصہ</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>پرنٹ لاگ</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>ابھی کوئی لاگ نہیں</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>کل لاگ اندراجات: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>زبان منتخب کریں</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>آپ کے انک جیٹ پرنٹر کے پرنٹ ہیڈ کو سوکھنے سے بچانے کے لیے Inkovara وقتاً فوقتاً ایک چھوٹا ٹیسٹ صفحہ پرنٹ کرتا ہے۔

شیڈول
“خودکار پرنٹ” آن کریں، پھر “شیڈول” دبا کر منتخب کریں کہ Inkovara کب پرنٹ کرے:
• روزانہ: ہر روز منتخب وقت پر۔
• ہفتہ وار: ہفتے میں ایک بار، منتخب دن اور منتخب وقت پر۔
• ماہانہ: مہینے میں ایک بار، منتخب تاریخ اور منتخب وقت پر۔
• اسمارٹ: Inkovara ہر روز منتخب وقت پر جانچ کرتا ہے، لیکن صرف اس وقت پرنٹ کرتا ہے جب پچھلے کامیاب پرنٹ کے بعد سے کافی خشک ہوا جمع ہو چکی ہو۔ یہ اندازہ آپ کے مقام کی نسبتی نمی سے لگایا جاتا ہے: خشک دن مرطوب دن سے زیادہ شمار ہوتا ہے، اس لیے خشک موسم میں زیادہ بار اور مرطوب موسم میں کم بار پرنٹ ہوتا ہے۔ سوئچ کے نیچے کا کارڈ بتاتا ہے کہ اگلا پرنٹ کب متوقع ہے۔

پرنٹر اور صفحہ
“پرنٹر منتخب کریں” میں اپنا پرنٹر چنیں۔ Inkovara اپنا ٹیسٹ صفحہ پرنٹ کرتا ہے؛ اس کی جگہ اپنی پی ڈی ایف فائل استعمال کرنے کے لیے “منتخب کریں” دبائیں، اور ٹیسٹ صفحے پر واپس جانے کے لیے “ہٹائیں”۔ “ابھی پرنٹ کریں” صفحہ فوراً پرنٹ کرتا ہے۔

لاگ
“لاگ” میں دکھایا جاتا ہے کہ Inkovara نے کیا کیا، تازہ ترین پہلے: ہر پرنٹ اپنے نتیجے کے ساتھ، شیڈول کی ہر تبدیلی اور ہر وہ پی ڈی ایف فائل جو نہیں ملی۔

کمپیوٹر کو جگانا
جب معاون پروگرام انسٹال ہو تو Inkovara طے شدہ پرنٹ سے کچھ دیر پہلے کمپیوٹر کو جگا دیتا ہے، تاکہ کمپیوٹر کے سلیپ میں ہونے پر بھی صفحہ پرنٹ ہو جائے۔</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>ورژن %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>سافٹ ویئر اپ ڈیٹ</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>آپ کے پاس تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>آپ کے پاس Inkovara %@ ہے، جو تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>نیا ورژن دستیاب ہے: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ڈاؤن لوڈ صفحہ کھولیں</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>اپ ڈیٹ کی جانچ ناکام ہو گئی: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>اپ ڈیٹ فیڈ کا پتہ http یا https پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>اپ ڈیٹ فیڈ بہت بڑی ہے۔</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>اپ ڈیٹ کی جانچ میں بہت زیادہ وقت لگا۔</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>اپ ڈیٹ سرور نے وقت پر جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>اپ ڈیٹ سرور نے HTTP اسٹیٹس %d کے ساتھ جواب دیا۔</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>اپ ڈیٹ سرور تک رسائی نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>اپ ڈیٹ فیڈ پڑھی نہیں جا سکی۔</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>اپ ڈیٹ فیڈ کوئی محفوظ ڈاؤن لوڈ پتہ نہیں دیتی۔</translation>
    </message>
    <message>
        <source>none</source>
        <translation>کوئی نہیں</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>کارروائی جاری</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>رکا ہوا</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>زیرِ التوا</translation>
    </message>
    <message>
        <source>held</source>
        <translation>روکا گیا</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>ادھورا چھوڑا گیا</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>مکمل</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>پرنٹر "%@" موجود نہیں</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>پرنٹر "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>کام قبول نہیں کر رہا</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>پرنٹر کی حالت کی وجوہات: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@" پر کام %1$d اب پرنٹ سسٹم کو معلوم نہیں؛ اس کا نتیجہ نامعلوم ہے</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@" پر کام %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@" پر کام %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@" پر کام %1$d %3$d سیکنڈ میں مکمل نہیں ہوا</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>کام کی حالت نامعلوم: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>کام کی حالت: %1$@؛ کام کی حالت کی وجوہات: %2$@؛ پرنٹر کی حالت کی وجوہات: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>پرنٹر کا پیغام: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>منسوخ کرنا ناکام رہا: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>کام منسوخ کر دیا گیا</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>پرنٹ ماڈیول لوڈ نہیں کیا جا سکا: %@</translation>
    </message>
</context>
</TS>
