<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智慧</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>每天 %@ 列印</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>每%@ %@ 列印</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>每週 %@ 列印</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>每月 %d 日 %@ 列印</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>每月 %@ 列印</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>依濕度智慧列印</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>無法載入要列印的 PDF 檔案。</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>未選取印表機。</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>頁面已傳送至印表機。</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>列印失敗：%@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>選擇 PDF 檔案</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>無法建立應用程式資料夾：%@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>記錄檔不存在，正在建立新的記錄檔</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>已成功建立新的記錄檔</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>記錄檔是空的，正在重新初始化</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>記錄檔有效</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>已成功重新建立記錄檔</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>收到排程已調整的通知</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>收到找不到 PDF 檔案的通知</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>選擇印表機</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>列印檔案</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>預設頁面</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自動列印</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>立即列印</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>正在傳送到印表機…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>正在列印…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ 已列印</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ 未列印</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>下次自動列印（預估）：</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>下次自動列印：</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>未排程</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>設定列印排程</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>排程類型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>排程摘要</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>列印記錄</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>尚無記錄</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>共 %d 筆記錄</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara 會不時列印一張小測試頁，避免噴墨印表機的列印頭乾涸。

排程
開啟「自動列印」，然後按「排程」選擇 Inkovara 何時列印：
• 每天：每天在所選時間列印。
• 每週：每週一次，在所選星期的所選時間列印。
• 每月：每月一次，在所選日期的所選時間列印。
• 智慧：Inkovara 每天在所選時間檢查一次，但只有在上次成功列印後累積了足夠的乾燥空氣時才會列印。它依據您所在地的相對濕度判斷：乾燥的一天比潮濕的一天算得更多，因此天氣乾燥時會更常列印，潮濕時則較少。開關下方的卡片會顯示預計的下次列印時間。

印表機與頁面
在「選擇印表機」中選擇您的印表機。Inkovara 會列印內建的測試頁；按「選擇」可改用您自己的 PDF 檔案，按「清除」則改回測試頁。「立即列印」會馬上列印該頁面。

記錄
「記錄」會由新到舊列出 Inkovara 做過的事：每次列印及其結果、每次排程變更，以及每個找不到的 PDF 檔案。

喚醒電腦
安裝輔助程式後，Inkovara 會在排定的列印前不久喚醒電腦，讓電腦在睡眠時也能列印頁面。</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ 是最新版本。</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>有新版本可用：%@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>開啟下載頁面</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>檢查更新失敗：%@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>更新來源位址不是 http 或 https 位址。</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>更新來源過大。</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>檢查更新耗時過長。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新伺服器未及時回應。</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>更新伺服器回傳了 HTTP 狀態 %d。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>無法連線到更新伺服器。</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>無法讀取更新來源。</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>更新來源未提供安全的下載位址。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>正在處理</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>held</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>印表機「%@」不存在</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>印表機「%1$@」：%2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>不接受工作</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>印表機狀態原因：%@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>「%2$@」上的工作 %1$d 已不為列印系統所知；結果不明</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>「%2$@」上的工作 %1$d：%3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>「%2$@」上的工作 %1$d：%3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>「%2$@」上的工作 %1$d 未在 %3$d 秒內完成</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>工作狀態不明：%@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>工作狀態：%1$@；工作狀態原因：%2$@；印表機狀態原因：%3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>印表機訊息：%@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>取消失敗：%@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>工作已取消</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>無法載入列印模組：%@</translation>
    </message>
</context>
</TS>
