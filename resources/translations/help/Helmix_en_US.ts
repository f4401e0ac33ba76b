<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FeedBack</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>E-Warranty Card</source>
        <translation>E-Warranty Card</translation>
    </message>
    <message>
        <source>Click for Helmix warranty claims, returns, and exchanges.</source>
        <translation>Click for Helmix warranty claims, returns, and exchanges.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Call us</source>
        <translation>Call us</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Leave feedback</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Share Issue Log</source>
        <translation>Share Issue Log</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>UK</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>JP</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>UAE</source>
        <translation>UAE</translation>
    </message>
    <message>
        <source>KSA</source>
        <translation>KSA</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>KW</translation>
    </message>
    <message>
        <source>Middle East &amp; Africa</source>
        <translation>Middle East &amp; Africa</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source> Mon-Fri 6:15AM-5:00PM (PT)</source>
        <translation> Mon-Fri 6:15AM-5:00PM (PT)</translation>
    </message>
    <message>
        <source>Mon-Sun 6:00AM-2:00PM (GMT)</source>
        <translation>Mon-Sun 6:00AM-2:00PM (GMT)</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-5:00PM</source>
        <translation>Mon-Fri 9:00AM-5:00PM</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-6:00PM</source>
        <translation>Mon-Fri 9:00AM-6:00PM</translation>
    </message>
    <message>
        <source>Sun-Thu 9:00AM-5:30PM</source>
        <translation>Sun-Thu 9:00AM-5:30PM</translation>
    </message>
    <message>
        <source>Sun-Thu 8:00AM-4:30PM</source>
        <translation>Sun-Thu 8:00AM-4:30PM</translation>
    </message>
    <message>
        <source>Sun-Thu 7:00AM-3:30PM</source>
        <translation>Sun-Thu 7:00AM-3:30PM</translation>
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
        <translation>No Network Detected</translation>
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
        <translation>E33 Mono Headset</translation>
    </message>
    <message>
        <source>Helmix V35 Webcam</source>
        <translation>Helmix V35 Webcam</translation>
    </message>
    <message>
        <source>back</source>
        <translation>back</translation>
    </message>
    <message>
        <source>Would you like share your feedback and thoughts with us?</source>
        <translation>Would you like share your feedback and thoughts with us?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Sorry, our chat service is temporarily unavailable. Please call us at</source>
        <translation>Sorry, our chat service is temporarily unavailable. Please call us at</translation>
    </message>
    <message>
        <source> or email </source>
        <translation> or email </translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live Chat</translation>
    </message>
    <message>
        <source>Device SN error!</source>
        <translation>Device SN error!</translation>
    </message>
    <message>
        <source>The data is incomplete!</source>
        <translation>The data is incomplete!</translation>
    </message>
    <message>
        <source>Email data is not right!</source>
        <translation>Email data is not right!</translation>
    </message>
    <message>
        <source>Switch to recovery mode ...</source>
        <translation>Switch to recovery mode ...</translation>
    </message>
    <message>
        <source>Switch to recovery mode error!</source>
        <translation>Switch to recovery mode error!</translation>
    </message>
    <message>
        <source>Switch to recovery mode success!</source>
        <translation>Switch to recovery mode success!</translation>
    </message>
    <message>
        <source>Submit feedback ...</source>
        <translation>Submit feedback ...</translation>
    </message>
    <message>
        <source>Submit feedback success. The camera will restart</source>
        <translation>Submit feedback success. The camera will restart</translation>
    </message>
    <message>
        <source>Submit feedback success.</source>
        <translation>Submit feedback success.</translation>
    </message>
    <message>
        <source>Submit feedback fail!</source>
        <translation>Submit feedback fail!</translation>
    </message>
    <message>
        <source>Reading log ...</source>
        <translation>Reading log ...</translation>
    </message>
    <message>
        <source>Read log fail!</source>
        <translation>Read log fail!</translation>
    </message>
    <message>
        <source>Read log success.</source>
        <translation>Read log success.</translation>
    </message>
    <message>
        <source>The log upload is successful!</source>
        <translation>The log upload is successful!</translation>
    </message>
</context>
<context>
    <name>FeedbackFAQItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
