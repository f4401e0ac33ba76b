<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FeedBack</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>E-Warranty Card</source>
        <translation>E-Garantiekarte</translation>
    </message>
    <message>
        <source>Click for Helmix warranty claims, returns, and exchanges.</source>
        <translation>Klicken Sie hier für Garantieansprüche, Rücksendungen und Umtausch bei Helmix.</translation>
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
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>Feedback hinterlassen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Share Issue Log</source>
        <translation>Fehlerprotokoll teilen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>US</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>JP</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>CN</source>
        <translation>China</translation>
    </message>
    <message>
        <source>UAE</source>
        <translation>VAE</translation>
    </message>
    <message>
        <source>KSA</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Middle East &amp; Africa</source>
        <translation>Naher Osten &amp; Afrika</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ägypten</translation>
    </message>
    <message>
        <source> Mon-Fri 6:15AM-5:00PM (PT)</source>
        <translation> Mo–Fr 6:15–17:00 Uhr (PT)</translation>
    </message>
    <message>
        <source>Mon-Sun 6:00AM-2:00PM (GMT)</source>
        <translation>Mo–So 6:00–14:00 Uhr (GMT)</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-5:00PM</source>
        <translation>Mo–Fr 9:00–17:00 Uhr</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-6:00PM</source>
        <translation>Mo–Fr 9:00–18:00 Uhr</translation>
    </message>
    <message>
        <source>Sun-Thu 9:00AM-5:30PM</source>
        <translation>So–Do 9:00–17:30 Uhr</translation>
    </message>
    <message>
        <source>Sun-Thu 8:00AM-4:30PM</source>
        <translation>So–Do 8:00–16:30 Uhr</translation>
    </message>
    <message>
        <source>Sun-Thu 7:00AM-3:30PM</source>
        <translation>So–Do 7:00–15:30 Uhr</translation>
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
        <translation>Kein Netzwerk erkannt</translation>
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
        <translation>E33 Mono-Headset</translation>
    </message>
    <message>
        <source>Helmix V35 Webcam</source>
        <translation>Helmix V35 Webcam</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Would you like share your feedback and thoughts with us?</source>
        <translation>Möchten Sie uns Ihr Feedback und Ihre Gedanken mitteilen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Sorry, our chat service is temporarily unavailable. Please call us at</source>
        <translation>Leider ist unser Chat vorübergehend nicht verfügbar. Bitte rufen Sie uns an unter</translation>
    </message>
    <message>
        <source> or email </source>
        <translation> oder schreiben Sie an </translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>Live-Chat</translation>
    </message>
    <message>
        <source>Device SN error!</source>
        <translation>Seriennummer des Geräts fehlerhaft!</translation>
    </message>
    <message>
        <source>The data is incomplete!</source>
        <translation>Die Angaben sind unvollständig!</translation>
    </message>
    <message>
        <source>Email data is not right!</source>
        <translation>Die E-Mail-Adresse ist ungültig!</translation>
    </message>
    <message>
        <source>Switch to recovery mode ...</source>
        <translation>Wechsel in den Wiederherstellungsmodus ...</translation>
    </message>
    <message>
        <source>Switch to recovery mode error!</source>
        <translation>Wechsel in den Wiederherstellungsmodus fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Switch to recovery mode success!</source>
        <translation>Wiederherstellungsmodus aktiviert!</translation>
    </message>
    <message>
        <source>Submit feedback ...</source>
        <translation>Feedback wird gesendet ...</translation>
    </message>
    <message>
        <source>Submit feedback success. The camera will restart</source>
        <translation>Feedback gesendet. Die Kamera wird neu gestartet</translation>
    </message>
    <message>
        <source>Submit feedback success.</source>
        <translation>Feedback gesendet.</translation>
    </message>
    <message>
        <source>Submit feedback fail!</source>
        <translation>Feedback konnte nicht gesendet werden!</translation>
    </message>
    <message>
        <source>Reading log ...</source>
        <translation>Protokoll wird gelesen ...</translation>
    </message>
    <message>
        <source>Read log fail!</source>
        <translation>Protokoll konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Read log success.</source>
        <translation>Protokoll gelesen.</translation>
    </message>
    <message>
        <source>The log upload is successful!</source>
        <translation>Das Protokoll wurde hochgeladen!</translation>
    </message>
</context>
<context>
    <name>FeedbackFAQItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
