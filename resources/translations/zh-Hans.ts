<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>每天 %@ 打印</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>每%@ %@ 打印</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>每周 %@ 打印</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>每月 %d 日 %@ 打印</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>每月 %@ 打印</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>按湿度智能打印</translation>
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
        <translation>无法加载要打印的 PDF 文件。</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>未选择打印机。</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>页面已发送到打印机。</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>打印失败：%@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>选择 PDF 文件</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>无法创建应用程序目录：%@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>日志文件不存在，正在创建新的日志文件</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>已成功创建新的日志文件</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>日志文件为空，正在重新初始化</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>日志文件有效</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>已成功重新创建日志文件</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>收到计划已调整的通知</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>收到 PDF 文件未找到的通知</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>打印文件</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>默认页面</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自动打印</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>立即打印</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>正在发送到打印机…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>正在打印…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ 已打印</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ 未打印</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>下次自动打印（预计）：</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>下次自动打印：</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>未安排</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>设置打印计划</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>计划类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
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
        <translation>计划摘要</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>打印日志</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>暂无日志</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>共 %d 条日志</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara 会不时打印一张小测试页，防止喷墨打印机的打印头干涸。

计划
打开“自动打印”，然后点击“计划”，选择 Inkovara 何时打印：
• 每天：每天在所选时间打印。
• 每周：每周一次，在所选星期的所选时间打印。
• 每月：每月一次，在所选日期的所选时间打印。
• 智能：Inkovara 每天在所选时间检查一次，但只有在自上次成功打印以来积累了足够的干燥空气时才会打印。它根据你所在地的相对湿度来判断：干燥的一天比潮湿的一天计得更多，因此天气干燥时打印得更频繁，潮湿时则较少。开关下方的卡片显示预计的下次打印时间。

打印机和页面
在“选择打印机”中选择你的打印机。Inkovara 会打印自带的测试页；点击“选择”可改用你自己的 PDF 文件，点击“清除”则恢复为测试页。“立即打印”会立刻打印该页面。

日志
“日志”按时间倒序列出 Inkovara 的操作：每次打印及其结果、每次计划变更，以及每个未找到的 PDF 文件。

唤醒电脑
安装辅助程序后，Inkovara 会在计划打印前不久唤醒电脑，这样即使电脑处于睡眠状态，页面也能打印出来。</translation>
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
        <translation>软件更新</translation>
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
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>检查更新失败：%@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>更新源地址不是 http 或 https 地址。</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>更新源过大。</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>检查更新耗时过长。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新服务器未及时响应。</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>更新服务器返回了 HTTP 状态 %d。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>无法连接到更新服务器。</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>无法读取更新源。</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>更新源未提供安全的下载地址。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>正在处理</translation>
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
        <translation>已挂起</translation>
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
        <translation>打印机“%@”不存在</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>打印机“%1$@”：%2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>不接受作业</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>打印机状态原因：%@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>“%2$@”上的作业 %1$d 已不为打印系统所知；结果未知</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>“%2$@”上的作业 %1$d：%3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>“%2$@”上的作业 %1$d：%3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>“%2$@”上的作业 %1$d 未在 %3$d 秒内完成</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>作业状态未知：%@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>作业状态：%1$@；作业状态原因：%2$@；打印机状态原因：%3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>打印机消息：%@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>取消失败：%@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>作业已取消</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>无法加载打印模块：%@</translation>
    </message>
</context>
</TS>
