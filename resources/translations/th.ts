<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>รายวัน</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>รายสัปดาห์</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>รายเดือน</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>อัจฉริยะ</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>พิมพ์ทุกวัน เวลา %@ น.</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>พิมพ์ทุก%@ เวลา %@ น.</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>พิมพ์ทุกสัปดาห์ เวลา %@ น.</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>พิมพ์วันที่ %d ของทุกเดือน เวลา %@ น.</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>พิมพ์ทุกเดือน เวลา %@ น.</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>พิมพ์อัจฉริยะตามความชื้น</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>วันอาทิตย์</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>วันจันทร์</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>วันอังคาร</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>วันพุธ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>วันพฤหัสบดี</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>วันศุกร์</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>วันเสาร์</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>ไม่สามารถโหลดไฟล์ PDF ที่จะพิมพ์ได้</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>ยังไม่ได้เลือกเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>ส่งหน้าไปยังเครื่องพิมพ์แล้ว</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>การพิมพ์ล้มเหลว: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>เลือกไฟล์ PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ของแอปได้: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>ไม่มีไฟล์บันทึก กำลังสร้างไฟล์บันทึกใหม่</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>สร้างไฟล์บันทึกใหม่สำเร็จ</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>ไฟล์บันทึกว่างเปล่า กำลังเริ่มต้นใหม่</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>ไฟล์บันทึกถูกต้อง</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>สร้างไฟล์บันทึกใหม่อีกครั้งสำเร็จ</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>ได้รับการแจ้งเตือนว่ากำหนดการถูกปรับ</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>ได้รับการแจ้งเตือนว่าไม่พบไฟล์ PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>เลือกเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>ไฟล์ที่จะพิมพ์</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>หน้าเริ่มต้น</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>พิมพ์อัตโนมัติ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>กำหนดการ</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>บันทึกการพิมพ์</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>พิมพ์เลย</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>กำลังส่งไปยังเครื่องพิมพ์…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>กำลังพิมพ์…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ พิมพ์แล้ว</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ ไม่ได้พิมพ์</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>พิมพ์อัตโนมัติครั้งถัดไป (โดยประมาณ):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>พิมพ์อัตโนมัติครั้งถัดไป:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>ไม่ได้กำหนดเวลา</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>ตั้งค่ากำหนดการพิมพ์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>ประเภทกำหนดการ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>วันในสัปดาห์</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>วันที่ในเดือน</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>สรุปกำหนดการ</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>บันทึกการพิมพ์</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>ยังไม่มีบันทึก</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>บันทึกทั้งหมด %d รายการ</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>เลือกภาษา</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara ช่วยไม่ให้หัวพิมพ์ของเครื่องพิมพ์อิงค์เจ็ทแห้ง โดยพิมพ์หน้าทดสอบเล็ก ๆ เป็นครั้งคราว

กำหนดการ
เปิด “พิมพ์อัตโนมัติ” แล้วกด “กำหนดการ” เพื่อเลือกว่าจะให้ Inkovara พิมพ์เมื่อใด:
• รายวัน: ทุกวันตามเวลาที่เลือก
• รายสัปดาห์: สัปดาห์ละครั้ง ในวันที่เลือกตามเวลาที่เลือก
• รายเดือน: เดือนละครั้ง ในวันที่ที่เลือกตามเวลาที่เลือก
• อัจฉริยะ: Inkovara ตรวจสอบทุกวันตามเวลาที่เลือก แต่จะพิมพ์ก็ต่อเมื่อมีอากาศแห้งสะสมมากพอนับจากการพิมพ์ที่สำเร็จครั้งล่าสุด โดยประเมินจากความชื้นสัมพัทธ์ในที่ที่คุณอยู่: วันที่อากาศแห้งจะนับมากกว่าวันที่อากาศชื้น ดังนั้นเมื่ออากาศแห้งจะพิมพ์บ่อยขึ้น และเมื่ออากาศชื้นจะพิมพ์น้อยลง การ์ดใต้สวิตช์จะแสดงว่าคาดว่าจะพิมพ์ครั้งถัดไปเมื่อใด

เครื่องพิมพ์และหน้า
เลือกเครื่องพิมพ์ของคุณใน “เลือกเครื่องพิมพ์” Inkovara จะพิมพ์หน้าทดสอบของตัวเอง กด “เลือก” เพื่อใช้ไฟล์ PDF ของคุณเองแทน และกด “ล้าง” เพื่อกลับไปใช้หน้าทดสอบ “พิมพ์เลย” จะพิมพ์หน้านั้นทันที

บันทึกการพิมพ์
“บันทึกการพิมพ์” แสดงสิ่งที่ Inkovara ทำ โดยเรียงจากล่าสุด: การพิมพ์แต่ละครั้งพร้อมผลลัพธ์ การเปลี่ยนกำหนดการแต่ละครั้ง และไฟล์ PDF แต่ละไฟล์ที่หาไม่พบ

การปลุกคอมพิวเตอร์
เมื่อติดตั้งโปรแกรมช่วยแล้ว Inkovara จะปลุกคอมพิวเตอร์ก่อนถึงเวลาพิมพ์ที่วางแผนไว้เล็กน้อย เพื่อให้หน้าถูกพิมพ์แม้ในขณะที่คอมพิวเตอร์อยู่ในโหมดพัก</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>เวอร์ชัน %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>อัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>คุณใช้เวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ เป็นเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>มีเวอร์ชันใหม่: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>เปิดหน้าดาวน์โหลด</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>การตรวจหาอัปเดตล้มเหลว: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>ที่อยู่ของฟีดอัปเดตไม่ใช่ที่อยู่ http หรือ https</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>ฟีดอัปเดตมีขนาดใหญ่เกินไป</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>การตรวจหาอัปเดตใช้เวลานานเกินไป</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>เซิร์ฟเวอร์อัปเดตไม่ตอบกลับภายในเวลาที่กำหนด</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>เซิร์ฟเวอร์อัปเดตตอบกลับด้วยสถานะ HTTP %d</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>ไม่สามารถติดต่อเซิร์ฟเวอร์อัปเดตได้</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>ไม่สามารถอ่านฟีดอัปเดตได้</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>ฟีดอัปเดตไม่ได้ระบุที่อยู่ดาวน์โหลดที่ปลอดภัย</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ว่าง</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>กำลังประมวลผล</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>รอดำเนินการ</translation>
    </message>
    <message>
        <source>held</source>
        <translation>ถูกพักไว้</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>ถูกยกเลิก</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>ถูกล้มเลิก</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>ไม่มีเครื่องพิมพ์ "%@"</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>เครื่องพิมพ์ "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ไม่รับงานพิมพ์</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>สาเหตุสถานะเครื่องพิมพ์: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>ระบบการพิมพ์ไม่รู้จักงาน %1$d บน "%2$@" อีกต่อไป ไม่ทราบผลลัพธ์</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>งาน %1$d บน "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>งาน %1$d บน "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>งาน %1$d บน "%2$@" ไม่เสร็จภายใน %3$d วินาที</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>ไม่ทราบสถานะงาน: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>สถานะงาน: %1$@; สาเหตุสถานะงาน: %2$@; สาเหตุสถานะเครื่องพิมพ์: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>ข้อความจากเครื่องพิมพ์: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>ยกเลิกไม่สำเร็จ: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>ยกเลิกงานแล้ว</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>ไม่สามารถโหลดโมดูลการพิมพ์ได้: %@</translation>
    </message>
</context>
</TS>
