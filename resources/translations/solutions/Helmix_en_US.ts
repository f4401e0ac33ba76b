<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SolutionDeviceContentControl</name>
    <message>
        <source>Replace In Bundle</source>
        <translation>Replace in Bundle</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Learn More</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Add To Bundle</source>
        <translation>Add to Bundle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Sold Out</source>
        <translation>Sold out</translation>
    </message>
</context>
<context>
    <name>SolutionAddToCartView</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Add To Cart</source>
        <translation>Add to Cart</translation>
    </message>
</context>
<context>
    <name>SolutionMainView</name>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>Network error. Please try again.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>SolutionSelectionView</name>
    <message>
        <source>Whats Your Setup?</source>
        <translation>What's Your Setup?</translation>
    </message>
</context>
<context>
    <name>SolutionHomeItemView</name>
    <message>
        <source>DEDICATED WORKSPACE</source>
        <translation>DEDICATED WORKSPACE</translation>
    </message>
    <message>
        <source>I’ve got a fixed desk and leave everything where it is when i’m done</source>
        <translation>I’ve got a fixed desk and leave everything where it is when I’m done</translation>
    </message>
</context>
</TS>
