<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>ذكي</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>اطبع كل يوم في الساعة %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>اطبع كل أسبوع يوم %@ في الساعة %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>اطبع كل أسبوع في الساعة %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>اطبع في اليوم %d من كل شهر في الساعة %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>اطبع كل شهر في الساعة %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>طباعة ذكية حسب الرطوبة</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>تعذّر تحميل ملف PDF المراد طباعته.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>لم يتم اختيار أي طابعة.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>تم إرسال الصفحة إلى الطابعة.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>فشلت الطباعة: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>اختيار ملف PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>تعذّر إنشاء مجلد التطبيق: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>ملف السجل غير موجود، جارٍ إنشاء ملف سجل جديد</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>تم إنشاء ملف سجل جديد بنجاح</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>ملف السجل فارغ، جارٍ إعادة تهيئته</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>ملف السجل صالح</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>تمت إعادة إنشاء ملف السجل بنجاح</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>تم استلام إشعار بتعديل الجدولة</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>تم استلام إشعار بعدم العثور على ملف PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>ملف الطباعة</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>الصفحة الافتراضية</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>طباعة تلقائية</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدولة</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>اطبع الآن</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>جارٍ الإرسال إلى الطابعة…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>جارٍ الطباعة…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ تمت الطباعة</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ لم تتم الطباعة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>الطباعة التلقائية التالية (تقريبًا):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>الطباعة التلقائية التالية:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>غير مجدولة</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>إعداد جدولة الطباعة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>نوع الجدولة</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>يوم الأسبوع</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>يوم الشهر</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>سجل الطباعة</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>لا توجد سجلات بعد</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>إجمالي الإدخالات: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>اختيار اللغة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>يحمي Inkovara رأس الطباعة في طابعتك النافثة للحبر من الجفاف، إذ يطبع من حين لآخر صفحة اختبار صغيرة.

الجدولة
شغّل «طباعة تلقائية»، ثم اضغط «الجدولة» لتختار متى يطبع Inkovara:
• يوميًا: كل يوم في الوقت المختار.
• أسبوعيًا: مرة في الأسبوع، في اليوم المختار وفي الوقت المختار.
• شهريًا: مرة في الشهر، في اليوم المختار وفي الوقت المختار.
• ذكي: يتحقق Inkovara كل يوم في الوقت المختار، لكنه لا يطبع إلا إذا تراكم ما يكفي من الهواء الجاف منذ آخر طباعة ناجحة. ويقدّر ذلك من الرطوبة النسبية في مكانك: اليوم الجاف يُحسب أكثر من اليوم الرطب، لذا يطبع أكثر في الطقس الجاف وأقل في الطقس الرطب. وتعرض البطاقة الموجودة أسفل المفتاح موعد الطباعة التالية المتوقع.

الطابعة والصفحة
اختر طابعتك من «الطابعة». يطبع Inkovara صفحة اختبار خاصة به؛ اضغط «اختيار» لاستخدام ملف PDF خاص بك بدلًا منها، و«إزالة» للعودة إلى صفحة الاختبار. ويطبع «اطبع الآن» الصفحة فورًا.

السجل
يعرض «السجل» ما قام به Inkovara، الأحدث أولًا: كل طباعة ونتيجتها، وكل تغيير في الجدولة، وكل ملف PDF تعذّر العثور عليه.

إيقاظ الحاسوب
إذا كان البرنامج المساعد مثبّتًا، يوقظ Inkovara الحاسوب قبل الطباعة المجدولة بقليل، كي تُطبع الصفحة حتى أثناء سكون الحاسوب.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>الإصدار %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>لديك أحدث إصدار.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>إصدار Inkovara %@ هو أحدث إصدار.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>يتوفر إصدار جديد: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>فشل التحقق من التحديثات: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>عنوان موجز التحديثات ليس عنوان http أو https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>موجز التحديثات كبير جدًا.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>استغرق البحث عن التحديثات وقتًا طويلًا جدًا.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>لم يُجب خادم التحديثات في الوقت المناسب.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>أجاب خادم التحديثات برمز حالة HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>تعذّر الوصول إلى خادم التحديثات.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>تعذّرت قراءة موجز التحديثات.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>لا يذكر موجز التحديثات عنوان تنزيل آمنًا.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>خاملة</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>قيد المعالجة</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>متوقفة</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>held</source>
        <translation>معلّقة</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>مُجهَضة</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>الطابعة "%@" غير موجودة</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>حالة الطابعة "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>لا تقبل المهام</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>أسباب حالة الطابعة: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>المهمة %1$d على "%2$@" لم تعد معروفة لنظام الطباعة؛ نتيجتها غير معروفة</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>المهمة %1$d على "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>المهمة %1$d على "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>المهمة %1$d على "%2$@" لم تكتمل خلال %3$d ث</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>حالة المهمة غير معروفة: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>حالة المهمة: %1$@؛ أسباب حالة المهمة: %2$@؛ أسباب حالة الطابعة: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>رسالة الطابعة: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>فشل إلغاؤها: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>أُلغيت المهمة</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>تعذّر تحميل وحدة الطباعة: %@</translation>
    </message>
</context>
</TS>
