<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SolutionDeviceContentControl</name>
    <message>
        <source>Replace In Bundle</source>
        <translation>Im Paket ersetzen</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Add To Bundle</source>
        <translation>Zum Paket</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Sold Out</source>
        <translation>Ausverkauft</translation>
    </message>
</context>
<context>
    <name>SolutionAddToCartView</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Add To Cart</source>
        <translation>In den Warenkorb</translation>
    </message>
</context>
<context>
    <name>SolutionMainView</name>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>SolutionSelectionView</name>
    <message>
        <source>Whats Your Setup?</source>
        <translation>Wie arbeiten Sie?</translation>
    </message>
</context>
<context>
    <name>SolutionHomeItemView</name>
    <message>
        <source>DEDICATED WORKSPACE</source>
        <translation>FESTER ARBEITSPLATZ</translation>
    </message>
    <message>
        <source>I’ve got a fixed desk and leave everything where it is when i’m done</source>
        <translation>Ich habe einen festen Schreibtisch und lasse nach der Arbeit alles stehen</translation>
    </message>
</context>
</TS>
