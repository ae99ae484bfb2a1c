<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Mỗi ngày</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mỗi tuần</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mỗi tháng</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Thông minh</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>In hằng ngày lúc %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>In vào mỗi %@ lúc %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>In hằng tuần lúc %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>In vào ngày %d hằng tháng lúc %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>In hằng tháng lúc %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>In thông minh theo độ ẩm</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Chủ Nhật</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Thứ Hai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Thứ Ba</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Thứ Tư</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thứ Năm</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Thứ Sáu</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Thứ Bảy</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Không thể tải tệp PDF để in.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Chưa chọn máy in.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Trang đã được gửi đến máy in.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Lỗi không xác định</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>In không thành công: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Chọn tệp PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Không thể tạo thư mục ứng dụng: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Tệp nhật ký không tồn tại, đang tạo tệp nhật ký mới</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Đã tạo tệp nhật ký mới</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Tệp nhật ký trống, đang khởi tạo lại</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Tệp nhật ký hợp lệ</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Đã tạo lại tệp nhật ký</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Đã nhận thông báo lịch in đã thay đổi</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Đã nhận thông báo không tìm thấy tệp PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Chọn máy in</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Tệp để in</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Trang mặc định</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Tự động in</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Lịch in</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>In ngay</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Đang gửi đến máy in…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Đang in…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Đã in</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Chưa in được</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Lần tự động in tiếp theo (ước tính):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Lần tự động in tiếp theo:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Chưa lên lịch</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Thiết lập lịch in</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Loại lịch</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Thứ trong tuần</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Ngày trong tháng</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Tóm tắt</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Nhật ký in</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Chưa có nhật ký</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Tổng cộng %d mục nhật ký</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Chọn ngôn ngữ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara giữ cho đầu in của máy in phun không bị khô mực bằng cách thỉnh thoảng in một trang kiểm tra nhỏ.

Lịch in
Bật “Tự động in”, sau đó nhấn “Lịch in” để chọn thời điểm Inkovara in:
• Mỗi ngày: mỗi ngày vào giờ đã chọn.
• Mỗi tuần: mỗi tuần một lần, vào thứ đã chọn và giờ đã chọn.
• Mỗi tháng: mỗi tháng một lần, vào ngày đã chọn và giờ đã chọn.
• Thông minh: Inkovara kiểm tra mỗi ngày vào giờ đã chọn, nhưng chỉ in khi lượng không khí khô tích lũy từ lần in thành công gần nhất đã đủ. Ứng dụng đánh giá điều này dựa trên độ ẩm tương đối tại nơi bạn ở: một ngày khô được tính nhiều hơn một ngày ẩm, vì vậy khi thời tiết khô sẽ in thường xuyên hơn và khi ẩm thì ít hơn. Thẻ bên dưới công tắc cho biết khi nào dự kiến có lần in tiếp theo.

Máy in và trang
Chọn máy in của bạn trong “Chọn máy in”. Inkovara in trang kiểm tra riêng của mình; nhấn “Chọn” để dùng tệp PDF của bạn thay thế, và “Xóa” để quay lại trang kiểm tra. “In ngay” in trang ngay lập tức.

Nhật ký
“Nhật ký” liệt kê những gì Inkovara đã làm, mới nhất ở trên cùng: mỗi lần in kèm kết quả, mỗi lần thay đổi lịch in và mỗi tệp PDF không tìm thấy.

Đánh thức máy tính
Khi đã cài đặt chương trình trợ giúp, Inkovara sẽ đánh thức máy tính ngay trước lần in đã lên lịch, để trang vẫn được in ngay cả khi máy tính đang ngủ.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Phiên bản %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Cập nhật phần mềm</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ là phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Đã có phiên bản mới: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Mở trang tải về</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Kiểm tra cập nhật không thành công: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Địa chỉ nguồn cập nhật không phải là địa chỉ http hoặc https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Nguồn cập nhật quá lớn.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Việc kiểm tra cập nhật mất quá nhiều thời gian.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Máy chủ cập nhật không trả lời kịp thời.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Máy chủ cập nhật trả lời với trạng thái HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Không thể kết nối tới máy chủ cập nhật.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Không thể đọc nguồn cập nhật.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Nguồn cập nhật không đưa ra địa chỉ tải xuống an toàn nào.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>rảnh</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>đang xử lý</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>đã dừng</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>đang chờ</translation>
    </message>
    <message>
        <source>held</source>
        <translation>bị giữ lại</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>đã hủy</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>đã bị bỏ dở</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>đã hoàn tất</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Máy in “%@” không tồn tại</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Máy in “%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>không nhận lệnh in</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>lý do trạng thái máy in: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Lệnh in %1$d trên “%2$@” không còn được hệ thống in biết đến; không rõ kết quả</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Lệnh in %1$d trên “%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Lệnh in %1$d trên “%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Lệnh in %1$d trên “%2$@” không hoàn tất trong %3$d giây</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>không rõ trạng thái lệnh in: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>trạng thái lệnh in: %1$@; lý do trạng thái lệnh in: %2$@; lý do trạng thái máy in: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>thông báo của máy in: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>không hủy được: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>lệnh in đã bị hủy</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Không thể tải mô-đun in: %@</translation>
    </message>
</context>
</TS>
