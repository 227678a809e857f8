# Writes PAGE as BODY under a first line that declares the page's encoding, so
# that man-db hands the page to groff as UTF-8 and the Chinese text renders.
# For a Chinese page (LANGUAGE zh_CN) help2man's own headings, English where
# the build machine has no Chinese locale, are put into Chinese.
#   cmake -DBODY=file -DPAGE=file [-DLANGUAGE=zh_CN] -P utf8_man_page.cmake
file(READ "${BODY}" body)
if(LANGUAGE STREQUAL "zh_CN")
  foreach(pair "NAME;名称" "SYNOPSIS;概要" "DESCRIPTION;描述" "OPTIONS;选项" "AUTHOR;作者"
               "\"REPORTING BUGS\";报告错误" "COPYRIGHT;版权" "\"SEE ALSO\";参见")
    list(GET pair 0 english)
    list(GET pair 1 chinese)
    string(REPLACE ".SH ${english}\n" ".SH ${chinese}\n" body "${body}")
  endforeach()
  string(REPLACE "\"User Commands\"" "\"用户命令\"" body "${body}")
  # Chinese has no blanks between words: the lines may break after any CJK character or full-width sign, and are
  # set flush left, unhyphenated, rather than stretched.
  string(REPLACE "\n.SH 名称\n"
                 "\n.ad l\n.nh\n.class [cjk] \\[u3000]-\\[u30FF] \\[u4E00]-\\[u9FFF] \\[uFF00]-\\[uFFEF]\n.cflags 4 \\C'[cjk]'\n.SH 名称\n"
                 body "${body}")
endif()
file(WRITE "${PAGE}" ".\\\" -*- coding: UTF-8 -*-\n${body}")
