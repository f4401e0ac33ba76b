<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FeedBack</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>E-Warranty Card</source>
        <translation>電子保証書</translation>
    </message>
    <message>
        <source>Click for Helmix warranty claims, returns, and exchanges.</source>
        <translation>Helmix の保証請求、返品、交換はこちらをクリックしてください。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Call us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Leave feedback</source>
        <translation>フィードバックを入力</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Share Issue Log</source>
        <translation>問題ログを共有</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>US</source>
        <translation>米国</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>ドイツ</translation>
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
        <translation>アラブ首長国連邦</translation>
    </message>
    <message>
        <source>KSA</source>
        <translation>サウジアラビア</translation>
    </message>
    <message>
        <source>KW</source>
        <translation>クウェート</translation>
    </message>
    <message>
        <source>Middle East &amp; Africa</source>
        <translation>中東・アフリカ</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>エジプト</translation>
    </message>
    <message>
        <source> Mon-Fri 6:15AM-5:00PM (PT)</source>
        <translation> 月～金 6:15～17:00 (PT)</translation>
    </message>
    <message>
        <source>Mon-Sun 6:00AM-2:00PM (GMT)</source>
        <translation>月～日 6:00～14:00 (GMT)</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-5:00PM</source>
        <translation>月～金 9:00～17:00</translation>
    </message>
    <message>
        <source>Mon-Fri 9:00AM-6:00PM</source>
        <translation>月～金 9:00～18:00</translation>
    </message>
    <message>
        <source>Sun-Thu 9:00AM-5:30PM</source>
        <translation>日～木 9:00～17:30</translation>
    </message>
    <message>
        <source>Sun-Thu 8:00AM-4:30PM</source>
        <translation>日～木 8:00～16:30</translation>
    </message>
    <message>
        <source>Sun-Thu 7:00AM-3:30PM</source>
        <translation>日～木 7:00～15:30</translation>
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
        <translation>ネットワークが検出されません</translation>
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
        <translation>E33 モノラルヘッドセット</translation>
    </message>
    <message>
        <source>Helmix V35 Webcam</source>
        <translation>Helmix V35 ウェブカメラ</translation>
    </message>
    <message>
        <source>back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Would you like share your feedback and thoughts with us?</source>
        <translation>ご意見やご感想をお聞かせいただけますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Sorry, our chat service is temporarily unavailable. Please call us at</source>
        <translation>申し訳ありません。チャットサービスは一時的にご利用いただけません。お電話はこちら:</translation>
    </message>
    <message>
        <source> or email </source>
        <translation> またはメール: </translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Live Chat</source>
        <translation>ライブチャット</translation>
    </message>
    <message>
        <source>Device SN error!</source>
        <translation>デバイスのシリアル番号エラー！</translation>
    </message>
    <message>
        <source>The data is incomplete!</source>
        <translation>入力内容が不完全です！</translation>
    </message>
    <message>
        <source>Email data is not right!</source>
        <translation>メールアドレスが正しくありません！</translation>
    </message>
    <message>
        <source>Switch to recovery mode ...</source>
        <translation>リカバリーモードに切り替え中...</translation>
    </message>
    <message>
        <source>Switch to recovery mode error!</source>
        <translation>リカバリーモードへの切り替えに失敗しました！</translation>
    </message>
    <message>
        <source>Switch to recovery mode success!</source>
        <translation>リカバリーモードに切り替えました！</translation>
    </message>
    <message>
        <source>Submit feedback ...</source>
        <translation>フィードバックを送信中...</translation>
    </message>
    <message>
        <source>Submit feedback success. The camera will restart</source>
        <translation>フィードバックを送信しました。カメラが再起動します</translation>
    </message>
    <message>
        <source>Submit feedback success.</source>
        <translation>フィードバックを送信しました。</translation>
    </message>
    <message>
        <source>Submit feedback fail!</source>
        <translation>フィードバックの送信に失敗しました！</translation>
    </message>
    <message>
        <source>Reading log ...</source>
        <translation>ログを読み込み中...</translation>
    </message>
    <message>
        <source>Read log fail!</source>
        <translation>ログの読み込みに失敗しました！</translation>
    </message>
    <message>
        <source>Read log success.</source>
        <translation>ログを読み込みました。</translation>
    </message>
    <message>
        <source>The log upload is successful!</source>
        <translation>ログをアップロードしました！</translation>
    </message>
</context>
<context>
    <name>FeedbackFAQItem</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
