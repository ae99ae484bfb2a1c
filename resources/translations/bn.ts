<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>দৈনিক</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>সাপ্তাহিক</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>মাসিক</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>স্মার্ট</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>প্রতিদিন %@-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>প্রতি %@ %@-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>প্রতি সপ্তাহে %@-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>প্রতি মাসের %d তারিখে %@-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>প্রতি মাসে %@-এ প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>আর্দ্রতা অনুযায়ী স্মার্ট প্রিন্ট</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>রবিবার</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>সোমবার</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>মঙ্গলবার</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>বুধবার</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>বৃহস্পতিবার</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>শুক্রবার</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>শনিবার</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>প্রিন্ট করার জন্য PDF ফাইলটি লোড করা যায়নি।</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>কোনো প্রিন্টার নির্বাচন করা হয়নি।</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>পৃষ্ঠাটি প্রিন্টারে পাঠানো হয়েছে।</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>প্রিন্ট ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF ফাইল বেছে নিন</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>অ্যাপ্লিকেশন ফোল্ডার তৈরি করা যাচ্ছে না: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>লগ ফাইল নেই, নতুন লগ ফাইল তৈরি করা হচ্ছে</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>নতুন লগ ফাইল তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>লগ ফাইল খালি, আবার শুরু করা হচ্ছে</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>লগ ফাইল বৈধ</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>লগ ফাইল আবার তৈরি হয়েছে</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>সময়সূচি পরিবর্তনের বিজ্ঞপ্তি পাওয়া গেছে</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF ফাইল না পাওয়ার বিজ্ঞপ্তি পাওয়া গেছে</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>প্রিন্টার</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>প্রিন্ট ফাইল</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>ডিফল্ট পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>বাছুন</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>অটো প্রিন্ট</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>সময়সূচি</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>লগ</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>এখনই প্রিন্ট করুন</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>প্রিন্টারে পাঠানো হচ্ছে…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>প্রিন্ট হচ্ছে…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ প্রিন্ট হয়েছে</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ প্রিন্ট হয়নি</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>পরবর্তী অটো প্রিন্ট (আনুমানিক):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>পরবর্তী অটো প্রিন্ট:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>নির্ধারিত নয়</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>প্রিন্টের সময়সূচি সেট করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>সময়সূচির ধরন</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>সময়</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ঘণ্টা</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>মিনিট</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>সপ্তাহের দিন</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>মাসের দিন</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>সারসংক্ষেপ</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>প্রিন্ট লগ</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>এখনো কোনো লগ নেই</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>মোট লগ এন্ট্রি: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>ভাষা বেছে নিন</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara মাঝে মাঝে একটি ছোট পরীক্ষামূলক পৃষ্ঠা প্রিন্ট করে আপনার ইঙ্কজেট প্রিন্টারের প্রিন্ট হেড শুকিয়ে যাওয়া থেকে রক্ষা করে।

সময়সূচি
“অটো প্রিন্ট” চালু করুন, তারপর “সময়সূচি” চেপে বেছে নিন Inkovara কখন প্রিন্ট করবে:
• দৈনিক: প্রতিদিন বেছে নেওয়া সময়ে।
• সাপ্তাহিক: সপ্তাহে একবার, বেছে নেওয়া দিনে বেছে নেওয়া সময়ে।
• মাসিক: মাসে একবার, বেছে নেওয়া তারিখে বেছে নেওয়া সময়ে।
• স্মার্ট: Inkovara প্রতিদিন বেছে নেওয়া সময়ে যাচাই করে, কিন্তু শেষ সফল প্রিন্টের পর যথেষ্ট শুষ্ক বাতাস জমা হলে তবেই প্রিন্ট করে। এটি আপনার অবস্থানের আপেক্ষিক আর্দ্রতা দেখে বিচার করে: একটি শুষ্ক দিন একটি আর্দ্র দিনের চেয়ে বেশি গোনা হয়, তাই শুষ্ক আবহাওয়ায় এটি বেশি ঘন ঘন এবং আর্দ্র আবহাওয়ায় কম প্রিন্ট করে। সুইচের নিচের কার্ডটি দেখায় পরবর্তী প্রিন্ট কখন প্রত্যাশিত।

প্রিন্টার ও পৃষ্ঠা
“প্রিন্টার”-এ আপনার প্রিন্টার বেছে নিন। Inkovara নিজস্ব পরীক্ষামূলক পৃষ্ঠা প্রিন্ট করে; এর বদলে নিজের PDF ফাইল ব্যবহার করতে “বাছুন” চাপুন, আর পরীক্ষামূলক পৃষ্ঠায় ফিরে যেতে “সরান” চাপুন। “এখনই প্রিন্ট করুন” সঙ্গে সঙ্গে পৃষ্ঠাটি প্রিন্ট করে।

লগ
“লগ” দেখায় Inkovara কী করেছে, সবচেয়ে নতুনটি আগে: প্রতিটি প্রিন্ট ও তার ফলাফল, সময়সূচির প্রতিটি পরিবর্তন এবং খুঁজে না পাওয়া প্রতিটি PDF ফাইল।

কম্পিউটার জাগানো
সহায়ক প্রোগ্রাম ইনস্টল করা থাকলে Inkovara কোনো নির্ধারিত প্রিন্টের একটু আগে কম্পিউটারকে জাগিয়ে তোলে, যাতে কম্পিউটার স্লিপে থাকলেও পৃষ্ঠাটি প্রিন্ট হয়।</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>সংস্করণ %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>আপডেট</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>সফটওয়্যার আপডেট</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>আপনার কাছে সর্বশেষ সংস্করণ আছে।</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ সর্বশেষ সংস্করণ।</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>নতুন সংস্করণ পাওয়া যাচ্ছে: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ডাউনলোড পৃষ্ঠা খুলুন</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>আপডেট পরীক্ষা ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>আপডেট ফিডের ঠিকানা কোনো http বা https ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>আপডেট ফিডটি অনেক বড়।</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>আপডেট খোঁজায় অনেক বেশি সময় লেগেছে।</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>আপডেট সার্ভার সময়মতো উত্তর দেয়নি।</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>আপডেট সার্ভার HTTP স্ট্যাটাস %d দিয়ে উত্তর দিয়েছে।</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>আপডেট সার্ভারে পৌঁছানো যায়নি।</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>আপডেট ফিড পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>আপডেট ফিড কোনো নিরাপদ ডাউনলোড ঠিকানা দেয় না।</translation>
    </message>
    <message>
        <source>none</source>
        <translation>কিছু নেই</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>নিষ্ক্রিয়</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>প্রক্রিয়াধীন</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>থামানো</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>অপেক্ষমাণ</translation>
    </message>
    <message>
        <source>held</source>
        <translation>আটকে রাখা</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>বন্ধ করা হয়েছে</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>প্রিন্টার "%@" নেই</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>প্রিন্টার "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>কাজ গ্রহণ করছে না</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>প্রিন্টারের অবস্থার কারণ: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@"-এ কাজ %1$d প্রিন্ট সিস্টেমের কাছে আর পরিচিত নয়; এর ফলাফল অজানা</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@"-এ কাজ %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@"-এ কাজ %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@"-এ কাজ %1$d %3$d সেকেন্ডের মধ্যে শেষ হয়নি</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>কাজের অবস্থা অজানা: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>কাজের অবস্থা: %1$@; কাজের অবস্থার কারণ: %2$@; প্রিন্টারের অবস্থার কারণ: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>প্রিন্টারের বার্তা: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>বাতিল করা যায়নি: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>কাজটি বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>মুদ্রণ মডিউল লোড করা যায়নি: %@</translation>
    </message>
</context>
</TS>
