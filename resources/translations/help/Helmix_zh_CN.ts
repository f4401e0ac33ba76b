<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FeedBack</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>E-Warranty Card</source>
        <translation>电子保修卡</translation>
    </message>
    <message>
        <source>Click for Helmix warranty claims, returns, and exchanges.</source>
        <translation>点击办理 Helmix 保修、退货和换货。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Call us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>留下反馈</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>Share Issue Log</source>
        <translation>分享问题日志</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>US</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>UAE</source>
        <translation>阿联酋</translation>
    </message>
    <message>
        <source>KSA</source>
        <translation>沙特阿拉伯</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Middle East &amp; Africa</source>
        <translation>中东和非洲</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source> Mon-Fri 6:15AM-5:00PM (PT)</source>
        <translation> 周一至周五 6:15-17:00 (PT)</translation>
    </message>
    <message>
        <source>Mon-Sun 6:00AM-2:00PM (GMT)</source>
        <translation>周一至周日 6:00-14:00 (GMT)</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-5:00PM</source>
        <translation>周一至周五 9:00-17:00</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-6:00PM</source>
        <translation>周一至周五 9:00-18:00</translation>
    </message>
    <message>
        <source>Sun-Thu 9:00AM-5:30PM</source>
        <translation>周日至周四 9:00-17:30</translation>
    </message>
    <message>
        <source>Sun-Thu 8:00AM-4:30PM</source>
        <translation>周日至周四 8:00-16:30</translation>
    </message>
    <message>
        <source>Sun-Thu 7:00AM-3:30PM</source>
        <translation>周日至周四 7:00-15:30</translation>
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
        <translation>未检测到网络</translation>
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
        <translation>E33 单耳耳机</translation>
    </message>
    <message>
        <source>Helmix V35 Webcam</source>
        <translation>Helmix V35 网络摄像头</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Would you like share your feedback and thoughts with us?</source>
        <translation>您愿意与我们分享您的反馈和想法吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Sorry, our chat service is temporarily unavailable. Please call us at</source>
        <translation>抱歉，在线聊天服务暂时不可用。请致电</translation>
    </message>
    <message>
        <source> or email </source>
        <translation> 或发送邮件至 </translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>在线聊天</translation>
    </message>
    <message>
        <source>Device SN error!</source>
        <translation>设备序列号错误！</translation>
    </message>
    <message>
        <source>The data is incomplete!</source>
        <translation>信息不完整！</translation>
    </message>
    <message>
        <source>Email data is not right!</source>
        <translation>邮箱格式不正确！</translation>
    </message>
    <message>
        <source>Switch to recovery mode ...</source>
        <translation>正在切换到恢复模式...</translation>
    </message>
    <message>
        <source>Switch to recovery mode error!</source>
        <translation>切换到恢复模式失败！</translation>
    </message>
    <message>
        <source>Switch to recovery mode success!</source>
        <translation>已切换到恢复模式！</translation>
    </message>
    <message>
        <source>Submit feedback ...</source>
        <translation>正在提交反馈...</translation>
    </message>
    <message>
        <source>Submit feedback success. The camera will restart</source>
        <translation>反馈提交成功，摄像头将重新启动</translation>
    </message>
    <message>
        <source>Submit feedback success.</source>
        <translation>反馈提交成功。</translation>
    </message>
    <message>
        <source>Submit feedback fail!</source>
        <translation>反馈提交失败！</translation>
    </message>
    <message>
        <source>Reading log ...</source>
        <translation>正在读取日志...</translation>
    </message>
    <message>
        <source>Read log fail!</source>
        <translation>读取日志失败！</translation>
    </message>
    <message>
        <source>Read log success.</source>
        <translation>读取日志成功。</translation>
    </message>
    <message>
        <source>The log upload is successful!</source>
        <translation>日志上传成功！</translation>
    </message>
</context>
<context>
    <name>FeedbackFAQItem</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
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
