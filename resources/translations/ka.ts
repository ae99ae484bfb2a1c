<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>დღიური</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>კვირეული</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>თვიური</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>ჭკვიანი</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>ბეჭდვა ყოველდღე %@-ზე</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>ბეჭდვა ყოველკვირეულად: %@, %@-ზე</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>ბეჭდვა ყოველკვირეულად %@-ზე</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>ბეჭდვა ყოველი თვის %d რიცხვში, %@-ზე</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>ბეჭდვა ყოველთვიურად %@-ზე</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>ჭკვიანი ბეჭდვა ტენიანობის მიხედვით</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>კვირა</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ორშაბათი</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>სამშაბათი</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ოთხშაბათი</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ხუთშაბათი</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>პარასკევი</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>შაბათი</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>დასაბეჭდი PDF ფაილის ჩატვირთვა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>პრინტერი არჩეული არ არის.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>გვერდი გაიგზავნა პრინტერზე.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>უცნობი შეცდომა</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>ბეჭდვა ვერ მოხერხდა: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF ფაილის არჩევა</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>აპლიკაციის საქაღალდის შექმნა ვერ ხერხდება: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>ჟურნალის ფაილი არ არსებობს, იქმნება ახალი ჟურნალის ფაილი</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>ახალი ჟურნალის ფაილი შეიქმნა</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>ჟურნალის ფაილი ცარიელია, ხდება ხელახალი ინიციალიზაცია</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>ჟურნალის ფაილი ვალიდურია</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>ჟურნალის ფაილი ხელახლა შეიქმნა</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>მიღებულია შეტყობინება განრიგის ცვლილების შესახებ</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>მიღებულია შეტყობინება, რომ PDF ფაილი ვერ მოიძებნა</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>პრინტერი</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>საბეჭდი ფაილი</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>ნაგულისხმევი გვერდი</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>არჩევა</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>მოხსნა</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>ავტობეჭდვა</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>განრიგი</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ჟურნალი</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>ახლავე დაბეჭდვა</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>პრინტერზე იგზავნება…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>იბეჭდება…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ დაიბეჭდა</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ არ დაიბეჭდა</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ენა</translation>
    </message>
    <message>
        <source>About</source>
        <translation>შესახებ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>გასვლა</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>შემდეგი ავტობეჭდვა (დაახლ.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>შემდეგი ავტობეჭდვა:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>არ არის დაგეგმილი</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>ბეჭდვის განრიგის დაყენება</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>სიხშირე</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>დრო</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>საათი</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>წუთი</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>კვირის დღე</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>თვის დღე</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>შეჯამება</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>ბეჭდვის ჟურნალი</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>ჩანაწერები ჯერ არ არის</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>სულ ჩანაწერები: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>ენის არჩევა</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ძიება</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>დახმარება</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara იცავს თქვენი ჭავლური პრინტერის საბეჭდ თავაკს გაშრობისგან: დროდადრო ბეჭდავს პატარა სატესტო გვერდს.

განრიგი
ჩართეთ „ავტობეჭდვა“, შემდეგ დააჭირეთ ღილაკს „განრიგი“ და აირჩიეთ, როდის დაბეჭდოს Inkovara-მ:
• დღიური: ყოველდღე არჩეულ დროს.
• კვირეული: კვირაში ერთხელ, არჩეულ დღეს, არჩეულ დროს.
• თვიური: თვეში ერთხელ, არჩეულ რიცხვში, არჩეულ დროს.
• ჭკვიანი: Inkovara ყოველდღე არჩეულ დროს ამოწმებს მდგომარეობას, მაგრამ ბეჭდავს მხოლოდ მაშინ, როცა ბოლო წარმატებული ბეჭდვის შემდეგ საკმარისი მშრალი ჰაერი დაგროვდა. ამას აფასებს თქვენი ადგილმდებარეობის ფარდობითი ტენიანობით: მშრალი დღე უფრო მეტს ითვლის, ვიდრე ნოტიო, ამიტომ მშრალ ამინდში უფრო ხშირად ბეჭდავს, ნოტიოში კი უფრო იშვიათად. გადამრთველის ქვეშ მოთავსებული ბარათი აჩვენებს, როდის არის მოსალოდნელი შემდეგი ბეჭდვა.

პრინტერი და გვერდი
აირჩიეთ პრინტერი ველში „პრინტერი“. Inkovara საკუთარ სატესტო გვერდს ბეჭდავს; ნაცვლად ამისა საკუთარი PDF ფაილის გამოსაყენებლად დააჭირეთ ღილაკს „არჩევა“, სატესტო გვერდზე დასაბრუნებლად კი — ღილაკს „მოხსნა“. ღილაკი „ახლავე დაბეჭდვა“ გვერდს მაშინვე ბეჭდავს.

ჟურნალი
„ჟურნალი“ აჩვენებს, რა გააკეთა Inkovara-მ, უახლესი პირველად: ყოველ ბეჭდვას მისი შედეგით, განრიგის ყოველ ცვლილებას და ყოველ PDF ფაილს, რომელიც ვერ მოიძებნა.

კომპიუტერის გაღვიძება
თუ დამხმარე პროგრამა დაყენებულია, Inkovara კომპიუტერს დაგეგმილ ბეჭდვამდე ცოტა ხნით ადრე აღვიძებს, რათა გვერდი დაიბეჭდოს მაშინაც, როცა კომპიუტერს სძინავს.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>ვერსია %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>განახლება</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>პროგრამის განახლება</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>თქვენ უახლესი ვერსია გაქვთ.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ უახლესი ვერსიაა.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>ხელმისაწვდომია ახალი ვერსია: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ჩამოტვირთვის გვერდის გახსნა</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>განახლებების შემოწმება ვერ მოხერხდა: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>განახლებების არხის მისამართი არ არის http ან https მისამართი.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>განახლებების არხი ზედმეტად დიდია.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>განახლებების შემოწმებას ზედმეტად დიდი დრო დასჭირდა.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>განახლებების სერვერმა დროულად არ უპასუხა.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>განახლებების სერვერმა უპასუხა HTTP სტატუსით %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>განახლებების სერვერთან დაკავშირება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>განახლებების არხის წაკითხვა ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>განახლებების არხი არ უთითებს ჩამოტვირთვის უსაფრთხო მისამართს.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>არცერთი</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>უმოქმედო</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>მუშავდება</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>შეჩერებული</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>მოლოდინში</translation>
    </message>
    <message>
        <source>held</source>
        <translation>დაკავებული</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>გაუქმებული</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>შეწყვეტილი</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>დასრულებული</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>პრინტერი „%@“ არ არსებობს</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>პრინტერი „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>დავალებებს არ იღებს</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>პრინტერის მდგომარეობის მიზეზები: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>დავალება %1$d „%2$@“-ზე ბეჭდვის სისტემისთვის აღარ არის ცნობილი; მისი შედეგი უცნობია</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>დავალება %1$d „%2$@“-ზე: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>დავალება %1$d „%2$@“-ზე: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>დავალება %1$d „%2$@“-ზე %3$d წმ-ში არ დასრულდა</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>დავალების მდგომარეობა უცნობია: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>დავალების მდგომარეობა: %1$@; დავალების მდგომარეობის მიზეზები: %2$@; პრინტერის მდგომარეობის მიზეზები: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>პრინტერის შეტყობინება: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>გაუქმება ვერ მოხერხდა: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>დავალება გაუქმდა</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>ბეჭდვის მოდულის ჩატვირთვა ვერ მოხერხდა: %@</translation>
    </message>
</context>
</TS>
