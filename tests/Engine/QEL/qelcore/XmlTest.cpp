// SPDX-License-Identifier: GPL-3.0-or-later
// The XML access layer: letter-case rules, UTF-8 values, attribute readers and
// the caps that protect the recursive parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
#include "TempTree.h"
#include "qelcore/Log.h"
#include "qelcore/Xml.h"

namespace {

using namespace qelxml;

TEST(Xml, UpperLookupIgnoresCaseAndExactDoesNot) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<Config><PATH><textures><Path Value=\"Data\\Tex\"/></textures></PATH></Config>"));
    TiXmlElement* root = doc.Root();
    TiXmlElement* path = FirstChildElementUpper(root, L"Path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(ElementName(path), L"PATH");
    EXPECT_EQ(FirstChildElementExact(root, L"Path"), nullptr);
    EXPECT_EQ(FirstChildElementExact(root, L"PATH"), path);
    EXPECT_EQ(FirstChildElementUpper(&doc.Doc(), L"config"), root);   // a document as parent
    TiXmlElement* leaf = FirstChildElementUpper(FirstChildElementUpper(path, L"Textures"), L"path");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(ValueUtf8(FindUpper(leaf, L"VALUE")), L"Data\\Tex");
    EXPECT_EQ(FindExact(leaf, L"value"), nullptr);
    EXPECT_NE(FindExact(leaf, L"Value"), nullptr);
    EXPECT_EQ(FirstChildElementUpper(nullptr, L"x"), nullptr);
    EXPECT_EQ(FindUpper(nullptr, L"x"), nullptr);
    EXPECT_EQ(ValueUtf8(nullptr), L"");
}

TEST(Xml, IteratesChildrenOfOneNameInOrder) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<a><File n=\"1\"/><Other n=\"x\"/><file n=\"2\"/><FILE n=\"3\"/><Files n=\"y\"/></a>"));
    std::vector<int> seen;
    for (TiXmlElement* e = IterateChildrenElementUpper(doc.Root(), L"File", nullptr); e;
         e = IterateChildrenElementUpper(doc.Root(), L"File", e))
        seen.push_back(AttrInt(e, L"n"));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    int all = 0;
    for (TiXmlElement* e = FirstChildElementAny(doc.Root()); e; e = NextSiblingElementAny(e)) ++all;
    EXPECT_EQ(all, 5);
}

TEST(Xml, Utf8ValuesBecomeWideText) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<T Name=\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80\" "
                          "E=\"&#x416;&amp;&lt;\">caf\xC3\xA9</T>"));
    EXPECT_EQ(AttrText(doc.Root(), L"name"), L"\u041F\u0440\u0438\u0432\u0435\u0442 \U0001F600");
    EXPECT_EQ(AttrText(doc.Root(), L"e"), L"\u0416&<");
    EXPECT_EQ(ElementText(doc.Root()), L"caf\u00E9");
    EXPECT_EQ(AttrText(doc.Root(), L"missing", L"fallback"), L"fallback");
}

TEST(Xml, AttributeReadersParseOrFallBack) {
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<e i1=\"12abc\" i2=\"-5\" i3=\"abc\" f1=\"0.5\" f2=\"-1.25e1\" f3=\"x\" "
                          "d1=\"0xFF00FF00\" d2=\"4294967295\" d3=\"16\" b1=\"yes\" b2=\"TRUE\" b3=\"0\" "
                          "b4=\"1\" b5=\"maybe\" b6=\"no\" exact=\"3\"/>"));
    const TiXmlElement* e = doc.Root();
    EXPECT_EQ(AttrInt(e, L"I1", -1), 12);
    EXPECT_EQ(AttrInt(e, L"i2", -1), -5);
    EXPECT_EQ(AttrInt(e, L"i3", -1), -1);
    EXPECT_EQ(AttrInt(e, L"none", 9), 9);
    EXPECT_EQ(AttrFloat(e, L"f1", 2.0f), 0.5f);
    EXPECT_EQ(AttrFloat(e, L"F2", 2.0f), -12.5f);
    EXPECT_EQ(AttrFloat(e, L"f3", 2.0f), 2.0f);
    EXPECT_EQ(AttrDouble(e, L"f2", 0.0), -12.5);
    EXPECT_EQ(AttrDword(e, L"d1"), 0xFF00FF00u);
    EXPECT_EQ(AttrDword(e, L"d2"), 0xFFFFFFFFu);
    EXPECT_EQ(AttrDword(e, L"d3"), 16u);
    EXPECT_EQ(AttrDword(e, L"none", 7u), 7u);
    EXPECT_TRUE(AttrBool(e, L"b1"));
    EXPECT_TRUE(AttrBool(e, L"b2"));
    EXPECT_FALSE(AttrBool(e, L"b3", true));
    EXPECT_TRUE(AttrBool(e, L"b4"));
    EXPECT_TRUE(AttrBool(e, L"b5", true));
    EXPECT_FALSE(AttrBool(e, L"b6", true));
    EXPECT_TRUE(HasAttr(e, L"EXACT"));
    EXPECT_FALSE(HasAttrExact(e, L"EXACT"));
    EXPECT_EQ(AttrIntExact(e, L"EXACT", 4), 4);
    EXPECT_EQ(AttrIntExact(e, L"exact", 4), 3);
    EXPECT_EQ(AttrFloatExact(e, L"F1", 4.0f), 4.0f);
    EXPECT_EQ(AttrFloatExact(e, L"f1", 4.0f), 0.5f);
}

std::string Nested(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += "<a>";
    for (int i = 0; i < depth; ++i) s += "</a>";
    return s;
}

TEST(Xml, DepthCapRejectsDeepDocumentsBeforeParsing) {
    CXmlDocument doc;
    EXPECT_TRUE(doc.Parse(Nested(kMaxDepth)));
    EXPECT_FALSE(doc.Parse(Nested(kMaxDepth + 1)));
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_FALSE(doc.Error().empty());
    // Hostile input: the recursive parser would exhaust the stack on this.
    std::string hostile;
    for (int i = 0; i < 1000000; ++i) hostile += "<a>";
    EXPECT_FALSE(doc.Parse(hostile));
}

TEST(Xml, DepthScanSkipsCommentsCdataAndQuotedMarkup) {
    struct Case { const char* text; int depth; };
    const Case cases[] = {
        {"<a/>", 1},
        {"<a><b/><b/></a>", 2},
        {"<a b=\"x>y\"><c/></a>", 2},
        {"<a b='</a><a><a>'><c/></a>", 2},
        {"<a><!-- <b><b><b> --></a>", 1},
        {"<a><![CDATA[<b><b><b>]]></a>", 1},
        {"<?xml version=\"1.0\"?><!DOCTYPE x><a><b><c></c></b></a>", 3},
        {"<a>1 < 2</a>", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanNestingDepth(c.text, 100), c.depth) << c.text;
}

// The scan reads the text as TinyXML does, so that no form hides elements
// from it that the parser then recurses into.
TEST(Xml, DepthScanFollowsTheParsersQuotingRules) {
    struct Case { std::string text; int depth; };
    const Case cases[] = {
        // Declarations: version, encoding and standalone values are quoted...
        {"<?xml version=\"><!--\"?><a><a><a></a></a></a>-->", 3},
        {"<?XML Encoding='>' ?><a><b/></a>", 2},
        {"<?xml version=\"1.0\" standalone=\">\"?><a><b><c/></b></a>", 3},
        // ...any other ends at its first '>'.
        {"<?xml foo=\"><a><a><a>\"?>", 3},
        // Inside an element too.
        {"<r><?xml version=\"><!--\"?><a><a></a></a>--></r>", 3},
        // Attribute values in either quote; a quote inside the other kind is text.
        {"<a b=\"'><!--\" c='\"-->'><d/></a>", 2},
        {"<a b='--><a><a>'><c/></a>", 2},
        // Comments and CDATA end only at their own end.
        {"<a><!-- \"> --><b/></a>", 2},
        {"<a><![CDATA[ --> ]]><b/></a>", 2},
        {"<a><!--><b><b><b/></b></b>--><c/></a>", 2},
        {"<a><!--->--><b/></a>", 2},
        // Unknown tags end at their first '>', quotes or not.
        {"<a><!DOCTYPE x \">\"><b/></a>", 2},
        {"<a><?pi x='>'?><b/></a>", 2},
        // Byte-order marks count as white space wherever the parser skips it.
        {"\xEF\xBB\xBF<a><b/></a>", 2},
        {"<?xml version=\"1.0\"?>\xEF\xBB\xBF<a><b><c/></b></a>", 3},
        {"<\xEF\xBB\xBF" "a><b/></a>", 2},
        // The parser stops at a NUL, at text beside the root, and at a wrong end tag.
        {std::string("<a>\0<b><b></b></b></a>", 23), 1},
        {"<a/> x <b><b><b/></b></b>", 1},
        {"<a><b></c><b><b><b/></b></b></b></a>", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanNestingDepth(c.text, 100), c.depth) << c.text;

    // The hostile form: a hundred thousand elements behind a quoted '>'.
    std::string hostile = "<?xml version=\"><!--\"?>";
    for (int i = 0; i < 100000; ++i) hostile += "<a>";
    hostile += "-->";
    CXmlDocument doc;
    EXPECT_FALSE(doc.Parse(hostile));
    EXPECT_EQ(doc.Error(), "document nested deeper than the cap");
}

TEST(Xml, TextThatIsNotUtf8IsRefusedBeforeTheParserReadsPastIt) {
    const std::string refused[] = {
        "<a b=\"\xF0",          "<a>x\xE2\x82",     "<a b=\"\xC3\"/>",   "<a>\x80</a>",
        "<a>\xC0\xAF</a>",      "<a>\xF5\x80\x80\x80</a>", "<a b='\xE2\x82'>'</a>",
    };
    for (const std::string& text : refused) {
        CXmlDocument doc;
        EXPECT_FALSE(doc.Parse(text)) << text;
        EXPECT_EQ(doc.Error(), "document is not UTF-8") << text;
    }
    CXmlDocument doc;
    ASSERT_TRUE(doc.Parse("<a b=\"\xF0\x9F\x98\x80\">\xE2\x82\xAC</a>"));
    EXPECT_EQ(AttrText(doc.Root(), L"b"), L"\U0001F600");
    EXPECT_EQ(ElementText(doc.Root()), L"\u20AC");
}

TEST(Xml, SizeCapRejectsLargeDocuments) {
    CXmlDocument doc;
    std::string big = "<a>" + std::string(kMaxDocumentBytes, ' ') + "</a>";
    EXPECT_FALSE(doc.Parse(big));
    coretest::TempTree tree;
    const auto file = tree.Write("big.xml", "<a/>");
    std::filesystem::resize_file(file, kMaxDocumentBytes + 1);   // sparse: nothing to read
    EXPECT_FALSE(doc.Load(file.wstring()));
    EXPECT_TRUE(qelcore::LogHasText(file.wstring() + L" is larger than the cap of " +
                                    std::to_wstring(kMaxDocumentBytes) + L" bytes for a document; it is not read."));
}

TEST(Xml, LoadsByGamePathAndReportsFailures) {
    coretest::TempTree tree;
    tree.Write("DataLoc/Config.xml", "<Config><Logo TimePlus=\"0.5\"/></Config>");
    tree.Write("DataLoc/Broken.xml", "<Config><Logo></Config>");
    CXmlDocument doc;
    ASSERT_TRUE(doc.Load(tree.RootW() + L"\\dataloc\\CONFIG.XML"));
    EXPECT_EQ(AttrFloat(FirstChildElementUpper(doc.Root(), L"logo"), L"timeplus"), 0.5f);
    EXPECT_FALSE(doc.Load(tree.RootW() + L"\\DataLoc\\Broken.xml"));
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_FALSE(doc.Load(tree.RootW() + L"\\DataLoc\\Missing.xml"));
    EXPECT_TRUE(doc.Parse("\xEF\xBB\xBF<a x=\"\xC3\xA9\"/>"));   // a byte order mark, as editors write
    EXPECT_EQ(AttrText(doc.Root(), L"x"), L"\u00E9");
    EXPECT_FALSE(doc.Parse(""));
    EXPECT_FALSE(doc.Parse("<!-- only a comment -->"));
}

TEST(Xml, WhiteSpaceIsCondensedUnlessKept) {
    const std::string text = "<t>line one\n  line two</t>";
    CXmlDocument condensed;
    ASSERT_TRUE(condensed.Parse(text));
    EXPECT_EQ(ElementText(condensed.Root()), L"line one line two");
    CXmlDocument kept;
    kept.SetKeepWhiteSpace(true);
    ASSERT_TRUE(kept.Parse(text));
    EXPECT_EQ(ElementText(kept.Root()), L"line one\n  line two");
    // The parser's global setting is back to its default for other documents.
    EXPECT_TRUE(TiXmlBase::IsWhiteSpaceCondensed());
}

} // namespace

// A document that does not parse names where the parser stopped, so that a
// person can find the fault in an editor.
TEST(Xml, AParseErrorNamesItsLineAndColumn) {
    CXmlDocument doc;
    EXPECT_FALSE(doc.Parse("<Config>\n  <Fonts>\n  </Fontz>\n</Config>\n"));
    EXPECT_EQ(doc.Error(), "Error reading end tag. (line 3, column 3)");
    EXPECT_FALSE(doc.Parse("<Config>\n  <Logo Skip=\"1/>\n</Config>"));
    EXPECT_NE(doc.Error().find("(line 2, column "), std::string::npos) << doc.Error();
}
