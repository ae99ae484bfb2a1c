<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>スマート</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>毎日%@に印刷</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>毎週%@の%@に印刷</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>毎週%@に印刷</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>毎月%d日の%@に印刷</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>毎月%@に印刷</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>湿度に応じたスマート印刷</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>印刷するPDFファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>プリンタが選択されていません。</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>ページをプリンタに送信しました。</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>印刷に失敗しました：%@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDFファイルを選択</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>アプリケーションフォルダを作成できません：%@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>ログファイルが存在しないため、新しいログファイルを作成します</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>新しいログファイルを作成しました</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>ログファイルが空のため、再初期化します</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>ログファイルは有効です</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>ログファイルを再作成しました</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>スケジュール変更の通知を受信しました</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDFファイルが見つからないという通知を受信しました</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>プリンタ</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>印刷ファイル</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>標準ページ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>自動印刷</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>今すぐ印刷</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>プリンタに送信中…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>印刷中…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ 印刷しました</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ 印刷されませんでした</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>次回の自動印刷（予測）：</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>次回の自動印刷：</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>予定なし</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>印刷スケジュールの設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>スケジュールの種類</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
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
        <translation>曜日</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>印刷ログ</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>ログはまだありません</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>合計 %d 件のログ</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara は、ときどき小さなテストページを印刷することで、インクジェットプリンタのプリントヘッドが乾燥するのを防ぎます。

スケジュール
「自動印刷」をオンにしてから「スケジュール」を押し、Inkovara が印刷するタイミングを選びます：
• 毎日：毎日、指定した時刻に印刷します。
• 毎週：週に 1 回、指定した曜日の指定した時刻に印刷します。
• 毎月：月に 1 回、指定した日の指定した時刻に印刷します。
• スマート：Inkovara は毎日指定した時刻に確認しますが、前回の印刷が成功してから十分な乾燥した空気がたまったときだけ印刷します。これは現在地の相対湿度から判断します。乾燥した日は湿った日より多くカウントされるため、乾燥した天候では印刷の頻度が上がり、湿った天候では下がります。スイッチの下のカードに、次回の印刷の予定が表示されます。

プリンタとページ
「プリンタ」でプリンタを選びます。Inkovara は独自のテストページを印刷します。代わりに自分の PDF ファイルを使うには「選択」を押し、テストページに戻すには「解除」を押します。「今すぐ印刷」を押すと、すぐにページを印刷します。

ログ
「ログ」には、Inkovara が行ったことが新しい順に表示されます：印刷ごとの結果、スケジュールの変更、見つからなかった PDF ファイル。

コンピュータのスリープ解除
ヘルパーがインストールされていると、Inkovara は予定された印刷の少し前にコンピュータをスリープから復帰させるため、コンピュータがスリープ中でもページが印刷されます。</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>バージョン %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア・アップデート</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>最新の状態です。</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ は最新バージョンです。</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>新しいバージョンがあります：%@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>アップデートの確認に失敗しました：%@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>アップデートフィードのアドレスが http または https のアドレスではありません。</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>アップデートフィードが大きすぎます。</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>アップデートの確認に時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>アップデートサーバが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>アップデートサーバが HTTP ステータス %d を返しました。</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>アップデートサーバに接続できませんでした。</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>アップデートフィードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>アップデートフィードに安全なダウンロードアドレスがありません。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>held</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>プリンタ「%@」は存在しません</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>プリンタ「%1$@」: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ジョブを受け付けていません</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>プリンタ状態の理由: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>「%2$@」のジョブ %1$d は印刷システムで認識されなくなりました。結果は不明です</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>「%2$@」のジョブ %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>「%2$@」のジョブ %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>「%2$@」のジョブ %1$d は %3$d 秒以内に完了しませんでした</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>ジョブ状態不明: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>ジョブ状態: %1$@、ジョブ状態の理由: %2$@、プリンタ状態の理由: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>プリンタのメッセージ: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>キャンセルに失敗しました: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>ジョブはキャンセルされました</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>印刷モジュールを読み込めません: %@</translation>
    </message>
</context>
</TS>
