<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>스마트</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>매일 %@에 인쇄</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>매주 %@ %@에 인쇄</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>매주 %@에 인쇄</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>매월 %d일 %@에 인쇄</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>매월 %@에 인쇄</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>습도 기반 스마트 인쇄</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>인쇄할 PDF 파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>선택된 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>페이지를 프린터로 보냈습니다.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>인쇄 실패: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF 파일 선택</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>앱 폴더를 만들 수 없습니다: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>로그 파일이 없어 새 로그 파일을 만듭니다</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>새 로그 파일을 만들었습니다</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>로그 파일이 비어 있어 다시 초기화합니다</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>로그 파일이 유효합니다</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>로그 파일을 다시 만들었습니다</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>일정 변경 알림을 받았습니다</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF 파일을 찾을 수 없다는 알림을 받았습니다</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>프린터 선택</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>인쇄 파일</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>기본 페이지</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>자동 인쇄</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>지금 인쇄</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>프린터로 보내는 중…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>인쇄 중…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ 인쇄됨</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ 인쇄되지 않음</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>다음 자동 인쇄(예상):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>다음 자동 인쇄:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>예약 없음</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>인쇄 일정 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>일정 유형</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>요약</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>인쇄 로그</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>아직 로그가 없습니다</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>총 %d개의 로그 항목</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara는 가끔 작은 테스트 페이지를 인쇄하여 잉크젯 프린터의 프린트 헤드가 마르지 않도록 합니다.

일정
‘자동 인쇄’를 켠 다음 ‘일정’을 눌러 Inkovara가 인쇄할 때를 선택합니다.
• 매일: 매일 선택한 시간에 인쇄합니다.
• 매주: 일주일에 한 번, 선택한 요일의 선택한 시간에 인쇄합니다.
• 매월: 한 달에 한 번, 선택한 날짜의 선택한 시간에 인쇄합니다.
• 스마트: Inkovara는 매일 선택한 시간에 확인하지만, 마지막으로 인쇄에 성공한 뒤 건조한 공기가 충분히 쌓였을 때만 인쇄합니다. 이는 현재 위치의 상대 습도로 판단합니다. 건조한 날은 습한 날보다 더 많이 계산되므로 날씨가 건조하면 더 자주, 습하면 덜 자주 인쇄합니다. 스위치 아래의 카드에 다음 인쇄 예정 시간이 표시됩니다.

프린터 및 페이지
‘프린터 선택’에서 프린터를 고릅니다. Inkovara는 자체 테스트 페이지를 인쇄합니다. 대신 직접 고른 PDF 파일을 쓰려면 ‘선택’을, 테스트 페이지로 돌아가려면 ‘지우기’를 누릅니다. ‘지금 인쇄’를 누르면 바로 페이지를 인쇄합니다.

로그
‘로그’에는 Inkovara가 한 일이 최신 순으로 표시됩니다. 각 인쇄와 그 결과, 일정 변경, 찾을 수 없었던 PDF 파일이 모두 나타납니다.

컴퓨터 깨우기
도우미가 설치되어 있으면 Inkovara는 예약된 인쇄 직전에 컴퓨터를 깨우므로, 컴퓨터가 잠자기 상태일 때도 페이지가 인쇄됩니다.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>버전 %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>최신 버전을 사용 중입니다.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ 버전이 최신 버전입니다.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>새 버전이 있습니다: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>업데이트 확인 실패: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>업데이트 피드 주소가 http 또는 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>업데이트 피드가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>업데이트 확인이 너무 오래 걸렸습니다.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>업데이트 서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>업데이트 서버가 HTTP 상태 %d(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>업데이트 피드를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>업데이트 피드에 안전한 다운로드 주소가 없습니다.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>held</source>
        <translation>보류됨</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>프린터 "%@"이(가) 없습니다</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>프린터 "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>작업을 받지 않음</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>프린터 상태 이유: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@"의 작업 %1$d을(를) 인쇄 시스템이 더 이상 알지 못합니다. 결과를 알 수 없습니다</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@"의 작업 %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@"의 작업 %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@"의 작업 %1$d이(가) %3$d초 안에 완료되지 않았습니다</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>작업 상태 알 수 없음: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>작업 상태: %1$@, 작업 상태 이유: %2$@, 프린터 상태 이유: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>프린터 메시지: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>취소하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>작업이 취소되었습니다</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>인쇄 모듈을 불러올 수 없습니다: %@</translation>
    </message>
</context>
</TS>
