<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FeedBack</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>E-Warranty Card</source>
        <translation>전자 보증서</translation>
    </message>
    <message>
        <source>Click for Helmix warranty claims, returns, and exchanges.</source>
        <translation>Helmix 보증 청구, 반품 및 교환은 여기를 클릭하세요.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Call us</source>
        <translation>전화 문의</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>피드백을 남겨 주세요</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Share Issue Log</source>
        <translation>문제 로그 공유</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>US</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>UAE</source>
        <translation>아랍에미리트</translation>
    </message>
    <message>
        <source>KSA</source>
        <translation>사우디아라비아</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>쿠웨이트</translation>
    </message>
    <message>
        <source>Middle East &amp; Africa</source>
        <translation>중동 및 아프리카</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>이집트</translation>
    </message>
    <message>
        <source> Mon-Fri 6:15AM-5:00PM (PT)</source>
        <translation> 월~금 오전 6:15~오후 5:00 (PT)</translation>
    </message>
    <message>
        <source>Mon-Sun 6:00AM-2:00PM (GMT)</source>
        <translation>월~일 오전 6:00~오후 2:00 (GMT)</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-5:00PM</source>
        <translation>월~금 오전 9:00~오후 5:00</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-6:00PM</source>
        <translation>월~금 오전 9:00~오후 6:00</translation>
    </message>
    <message>
        <source>Sun-Thu 9:00AM-5:30PM</source>
        <translation>일~목 오전 9:00~오후 5:30</translation>
    </message>
    <message>
        <source>Sun-Thu 8:00AM-4:30PM</source>
        <translation>일~목 오전 8:00~오후 4:30</translation>
    </message>
    <message>
        <source>Sun-Thu 7:00AM-3:30PM</source>
        <translation>일~목 오전 7:00~오후 3:30</translation>
    </message>
    <message>
        <source>+1 (800) 555-0101</source>
        <translation>+1 (800) 555-0101</translation>
    </message>
    <message>
        <source>+44 20 7946 0102</source>
        <translation>+44 20 7946 0102</translation>
    </message>
    <message>
        <source>+49 30 5550 0103</source>
        <translation>+49 30 5550 0103</translation>
    </message>
    <message>
        <source>+81 3 5550 0104</source>
        <translation>+81 3 5550 0104</translation>
    </message>
    <message>
        <source>+86 400 555 0105</source>
        <translation>+86 400 555 0105</translation>
    </message>
    <message>
        <source>+971 4 555 0106</source>
        <translation>+971 4 555 0106</translation>
    </message>
    <message>
        <source>+966 11 555 0107</source>
        <translation>+966 11 555 0107</translation>
    </message>
    <message>
        <source>+965 2555 0108</source>
        <translation>+965 2555 0108</translation>
    </message>
    <message>
        <source>+971 4 555 0109</source>
        <translation>+971 4 555 0109</translation>
    </message>
    <message>
        <source>+20 2 5550 0110</source>
        <translation>+20 2 5550 0110</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>네트워크가 감지되지 않음</translation>
    </message>
    <message>
        <source>Parleo V31</source>
        <translation>Parleo V31</translation>
    </message>
    <message>
        <source>Parleo V33</source>
        <translation>Parleo V33</translation>
    </message>
    <message>
        <source>Parleo R14</source>
        <translation>Parleo R14</translation>
    </message>
    <message>
        <source>Parleo R12</source>
        <translation>Parleo R12</translation>
    </message>
    <message>
        <source>Parleo R16</source>
        <translation>Parleo R16</translation>
    </message>
    <message>
        <source>Parleo E77</source>
        <translation>Parleo E77</translation>
    </message>
    <message>
        <source>Parleo E55  </source>
        <translation>Parleo E55  </translation>
    </message>
    <message>
        <source>Parleo V21</source>
        <translation>Parleo V21</translation>
    </message>
    <message>
        <source>Helmix L70</source>
        <translation>Helmix L70</translation>
    </message>
    <message>
        <source>Parleo V24</source>
        <translation>Parleo V24</translation>
    </message>
    <message>
        <source>Helmix W40</source>
        <translation>Helmix W40</translation>
    </message>
    <message>
        <source>Helmix R18</source>
        <translation>Helmix R18</translation>
    </message>
    <message>
        <source>E33 Mono Headset</source>
        <translation>E33 모노 헤드셋</translation>
    </message>
    <message>
        <source>Helmix V35 Webcam</source>
        <translation>Helmix V35 웹캠</translation>
    </message>
    <message>
        <source>back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Would you like share your feedback and thoughts with us?</source>
        <translation>의견과 생각을 공유해 주시겠어요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Sorry, our chat service is temporarily unavailable. Please call us at</source>
        <translation>죄송합니다. 채팅 서비스를 일시적으로 사용할 수 없습니다. 전화 문의:</translation>
    </message>
    <message>
        <source> or email </source>
        <translation> 또는 이메일: </translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>실시간 채팅</translation>
    </message>
    <message>
        <source>Device SN error!</source>
        <translation>장치 일련번호 오류!</translation>
    </message>
    <message>
        <source>The data is incomplete!</source>
        <translation>입력한 정보가 불완전합니다!</translation>
    </message>
    <message>
        <source>Email data is not right!</source>
        <translation>이메일 주소가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Switch to recovery mode ...</source>
        <translation>복구 모드로 전환 중...</translation>
    </message>
    <message>
        <source>Switch to recovery mode error!</source>
        <translation>복구 모드 전환에 실패했습니다!</translation>
    </message>
    <message>
        <source>Switch to recovery mode success!</source>
        <translation>복구 모드로 전환했습니다!</translation>
    </message>
    <message>
        <source>Submit feedback ...</source>
        <translation>피드백 제출 중...</translation>
    </message>
    <message>
        <source>Submit feedback success. The camera will restart</source>
        <translation>피드백을 제출했습니다. 카메라가 다시 시작됩니다</translation>
    </message>
    <message>
        <source>Submit feedback success.</source>
        <translation>피드백을 제출했습니다.</translation>
    </message>
    <message>
        <source>Submit feedback fail!</source>
        <translation>피드백 제출에 실패했습니다!</translation>
    </message>
    <message>
        <source>Reading log ...</source>
        <translation>로그를 읽는 중...</translation>
    </message>
    <message>
        <source>Read log fail!</source>
        <translation>로그를 읽지 못했습니다!</translation>
    </message>
    <message>
        <source>Read log success.</source>
        <translation>로그를 읽었습니다.</translation>
    </message>
    <message>
        <source>The log upload is successful!</source>
        <translation>로그를 업로드했습니다!</translation>
    </message>
</context>
<context>
    <name>FeedbackFAQItem</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
</context>
<context>
    <name>FeedbackfaqText</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
</TS>
