<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>SolutionDeviceContentControl</name>
    <message>
        <source>Replace In Bundle</source>
        <translation>替換套裝中的裝置</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>瞭解更多</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Add To Bundle</source>
        <translation>加入套裝</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Sold Out</source>
        <translation>已售完</translation>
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
        <translation>加入購物車</translation>
    </message>
</context>
<context>
    <name>SolutionMainView</name>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>網路異常，請重試。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
</context>
<context>
    <name>SolutionSelectionView</name>
    <message>
        <source>Whats Your Setup?</source>
        <translation>您的辦公環境是？</translation>
    </message>
</context>
<context>
    <name>SolutionHomeItemView</name>
    <message>
        <source>DEDICATED WORKSPACE</source>
        <translation>固定工作區</translation>
    </message>
    <message>
        <source>I’ve got a fixed desk and leave everything where it is when i’m done</source>
        <translation>我有固定的辦公桌，下班後東西都原樣放著</translation>
    </message>
</context>
</TS>
