<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>روزانه</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>هفتگی</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ماهانه</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>هوشمند</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>چاپ هر روز ساعت %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>چاپ هر %@ ساعت %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>چاپ هر هفته ساعت %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>چاپ روز %d هر ماه ساعت %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>چاپ هر ماه ساعت %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>چاپ هوشمند بر اساس رطوبت</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>یکشنبه</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>پنج‌شنبه</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>بارگیری فایل PDF برای چاپ ممکن نشد.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>هیچ چاپگری انتخاب نشده است.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>صفحه به چاپگر فرستاده شد.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>خطای ناشناخته</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>چاپ ناموفق بود: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>انتخاب فایل PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>ساختن پوشهٔ برنامه ممکن نیست: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>فایل گزارش وجود ندارد، فایل گزارش تازه ساخته می‌شود</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>فایل گزارش تازه ساخته شد</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>فایل گزارش خالی است، دوباره راه‌اندازی می‌شود</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>فایل گزارش معتبر است</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>فایل گزارش دوباره ساخته شد</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>اعلان تغییر زمان‌بندی دریافت شد</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>اعلان پیدا نشدن فایل PDF دریافت شد</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>چاپگر</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>فایل چاپ</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>صفحهٔ پیش‌فرض</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>چاپ خودکار</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>زمان‌بندی</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>چاپ فوری</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>در حال ارسال به چاپگر…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>در حال چاپ…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ چاپ شد</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ چاپ نشد</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>چاپ خودکار بعدی (تقریبی):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>چاپ خودکار بعدی:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>زمان‌بندی نشده</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>تنظیم زمان‌بندی چاپ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>نوع زمان‌بندی</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>روز هفته</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>روز ماه</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>خلاصه</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>گزارش چاپ</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>هنوز گزارشی نیست</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>تعداد کل موارد: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>انتخاب زبان</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>برنامهٔ Inkovara با چاپ گاه‌به‌گاه یک صفحهٔ آزمایشی کوچک، نمی‌گذارد هد چاپ چاپگر جوهرافشان شما خشک شود.

زمان‌بندی
«چاپ خودکار» را روشن کنید و سپس «زمان‌بندی» را بزنید تا انتخاب کنید Inkovara چه زمانی چاپ کند:
• روزانه: هر روز در ساعت انتخاب‌شده.
• هفتگی: هفته‌ای یک بار، در روز انتخاب‌شده و ساعت انتخاب‌شده.
• ماهانه: ماهی یک بار، در روز انتخاب‌شده و ساعت انتخاب‌شده.
• هوشمند: Inkovara هر روز در ساعت انتخاب‌شده بررسی می‌کند، اما فقط وقتی چاپ می‌کند که از آخرین چاپ موفق به اندازهٔ کافی هوای خشک انباشته شده باشد. این را از رطوبت نسبی محل شما می‌سنجد: یک روز خشک بیشتر از یک روز مرطوب به حساب می‌آید، پس در هوای خشک بیشتر و در هوای مرطوب کمتر چاپ می‌کند. کارت زیر کلید نشان می‌دهد چاپ بعدی چه زمانی انتظار می‌رود.

چاپگر و صفحه
چاپگر خود را از «چاپگر» انتخاب کنید. Inkovara صفحهٔ آزمایشی خودش را چاپ می‌کند؛ برای استفاده از فایل PDF خودتان «انتخاب» را بزنید و برای بازگشت به صفحهٔ آزمایشی «حذف» را. «چاپ فوری» صفحه را بی‌درنگ چاپ می‌کند.

گزارش
«گزارش» نشان می‌دهد Inkovara چه کرده است، از جدیدترین: هر چاپ با نتیجه‌اش، هر تغییر زمان‌بندی و هر فایل PDF که پیدا نشد.

بیدار کردن رایانه
اگر برنامهٔ کمکی نصب شده باشد، Inkovara رایانه را کمی پیش از چاپ زمان‌بندی‌شده بیدار می‌کند تا صفحه حتی وقتی رایانه در خواب است چاپ شود.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>نسخهٔ %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>نسخهٔ شما به‌روز است.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>نسخهٔ Inkovara %@ جدیدترین نسخه است.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>نسخهٔ تازه‌ای در دسترس است: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>باز کردن صفحهٔ بارگیری</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>بررسی به‌روزرسانی ناموفق بود: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>نشانی خوراک به‌روزرسانی یک نشانی http یا https نیست.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>خوراک به‌روزرسانی بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>بررسی به‌روزرسانی بیش از حد طول کشید.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>سرور به‌روزرسانی به‌موقع پاسخ نداد.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>سرور به‌روزرسانی با وضعیت HTTP %d پاسخ داد.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>دسترسی به سرور به‌روزرسانی ممکن نشد.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>خوراک به‌روزرسانی خوانده نشد.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>خوراک به‌روزرسانی هیچ نشانی دانلود امنی نمی‌دهد.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>بیکار</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>در حال پردازش</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>در انتظار</translation>
    </message>
    <message>
        <source>held</source>
        <translation>نگه‌داشته</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>لغوشده</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>ناتمام‌مانده</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>تکمیل‌شده</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>چاپگر «%@» وجود ندارد</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>وضعیت چاپگر «%1$@»: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>کار نمی‌پذیرد</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>دلایل وضعیت چاپگر: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>کار %1$d روی «%2$@» دیگر برای سیستم چاپ شناخته نیست؛ نتیجه‌اش نامعلوم است</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>کار %1$d روی «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>کار %1$d روی «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>کار %1$d روی «%2$@» در %3$d ثانیه تمام نشد</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>وضعیت کار نامعلوم: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>وضعیت کار: %1$@؛ دلایل وضعیت کار: %2$@؛ دلایل وضعیت چاپگر: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>پیام چاپگر: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>لغو آن ناموفق بود: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>کار لغو شد</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>بارگذاری ماژول چاپ ممکن نیست: %@</translation>
    </message>
</context>
</TS>
