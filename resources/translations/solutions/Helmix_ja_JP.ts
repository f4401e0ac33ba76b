<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SolutionDeviceContentControl</name>
    <message>
        <source>Replace In Bundle</source>
        <translation>セットで置き換え</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>詳細を見る</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Add To Bundle</source>
        <translation>セットに追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sold Out</source>
        <translation>売り切れ</translation>
    </message>
</context>
<context>
    <name>SolutionAddToCartView</name>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Add To Cart</source>
        <translation>カートに入れる</translation>
    </message>
</context>
<context>
    <name>SolutionMainView</name>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>SolutionSelectionView</name>
    <message>
        <source>Whats Your Setup?</source>
        <translation>あなたの作業環境は？</translation>
    </message>
</context>
<context>
    <name>SolutionHomeItemView</name>
    <message>
        <source>DEDICATED WORKSPACE</source>
        <translation>専用ワークスペース</translation>
    </message>
    <message>
        <source>I’ve got a fixed desk and leave everything where it is when i’m done</source>
        <translation>決まったデスクがあり、作業後もすべてそのままにしています</translation>
    </message>
</context>
</TS>
