<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SolutionDeviceContentControl</name>
    <message>
        <source>Replace In Bundle</source>
        <translation>번들에서 교체</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Add To Bundle</source>
        <translation>번들에 추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Sold Out</source>
        <translation>품절</translation>
    </message>
</context>
<context>
    <name>SolutionAddToCartView</name>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Add To Cart</source>
        <translation>장바구니에 담기</translation>
    </message>
</context>
<context>
    <name>SolutionMainView</name>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
</context>
<context>
    <name>SolutionSelectionView</name>
    <message>
        <source>Whats Your Setup?</source>
        <translation>어떤 환경에서 일하시나요?</translation>
    </message>
</context>
<context>
    <name>SolutionHomeItemView</name>
    <message>
        <source>DEDICATED WORKSPACE</source>
        <translation>전용 작업 공간</translation>
    </message>
    <message>
        <source>I’ve got a fixed desk and leave everything where it is when i’m done</source>
        <translation>고정된 책상이 있고 일이 끝나도 모든 것을 그대로 둡니다</translation>
    </message>
</context>
</TS>
