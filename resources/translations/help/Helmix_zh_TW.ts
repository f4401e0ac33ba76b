<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FeedBack</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>E-Warranty Card</source>
        <translation>電子保固卡</translation>
    </message>
    <message>
        <source>Click for Helmix warranty claims, returns, and exchanges.</source>
        <translation>點擊辦理 Helmix 保固、退貨與換貨。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Call us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>留下意見</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Share Issue Log</source>
        <translation>分享問題日誌</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>US</source>
        <translation>美國</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>UAE</source>
        <translation>阿聯酋</translation>
    </message>
    <message>
        <source>KSA</source>
        <translation>沙烏地阿拉伯</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Middle East &amp; Africa</source>
        <translation>中東與非洲</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source> Mon-Fri 6:15AM-5:00PM (PT)</source>
        <translation> 週一至週五 6:15-17:00 (PT)</translation>
    </message>
    <message>
        <source>Mon-Sun 6:00AM-2:00PM (GMT)</source>
        <translation>週一至週日 6:00-14:00 (GMT)</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-5:00PM</source>
        <translation>週一至週五 9:00-17:00</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-6:00PM</source>
        <translation>週一至週五 9:00-18:00</translation>
    </message>
    <message>
        <source>Sun-Thu 9:00AM-5:30PM</source>
        <translation>週日至週四 9:00-17:30</translation>
    </message>
    <message>
        <source>Sun-Thu 8:00AM-4:30PM</source>
        <translation>週日至週四 8:00-16:30</translation>
    </message>
    <message>
        <source>Sun-Thu 7:00AM-3:30PM</source>
        <translation>週日至週四 7:00-15:30</translation>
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
        <translation>未偵測到網路</translation>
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
        <translation>E33 單耳耳機</translation>
    </message>
    <message>
        <source>Helmix V35 Webcam</source>
        <translation>Helmix V35 網路攝影機</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Would you like share your feedback and thoughts with us?</source>
        <translation>您願意與我們分享您的意見和想法嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暫不</translation>
    </message>
    <message>
        <source>Sorry, our chat service is temporarily unavailable. Please call us at</source>
        <translation>抱歉，線上聊天服務暫時無法使用。請致電</translation>
    </message>
    <message>
        <source> or email </source>
        <translation> 或寄送電子郵件至 </translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>線上聊天</translation>
    </message>
    <message>
        <source>Device SN error!</source>
        <translation>裝置序號錯誤！</translation>
    </message>
    <message>
        <source>The data is incomplete!</source>
        <translation>資料不完整！</translation>
    </message>
    <message>
        <source>Email data is not right!</source>
        <translation>電子郵件格式不正確！</translation>
    </message>
    <message>
        <source>Switch to recovery mode ...</source>
        <translation>正在切換到復原模式...</translation>
    </message>
    <message>
        <source>Switch to recovery mode error!</source>
        <translation>切換到復原模式失敗！</translation>
    </message>
    <message>
        <source>Switch to recovery mode success!</source>
        <translation>已切換到復原模式！</translation>
    </message>
    <message>
        <source>Submit feedback ...</source>
        <translation>正在提交意見...</translation>
    </message>
    <message>
        <source>Submit feedback success. The camera will restart</source>
        <translation>意見提交成功，攝影機將重新啟動</translation>
    </message>
    <message>
        <source>Submit feedback success.</source>
        <translation>意見提交成功。</translation>
    </message>
    <message>
        <source>Submit feedback fail!</source>
        <translation>意見提交失敗！</translation>
    </message>
    <message>
        <source>Reading log ...</source>
        <translation>正在讀取日誌...</translation>
    </message>
    <message>
        <source>Read log fail!</source>
        <translation>讀取日誌失敗！</translation>
    </message>
    <message>
        <source>Read log success.</source>
        <translation>讀取日誌成功。</translation>
    </message>
    <message>
        <source>The log upload is successful!</source>
        <translation>日誌上傳成功！</translation>
    </message>
</context>
<context>
    <name>FeedbackFAQItem</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
