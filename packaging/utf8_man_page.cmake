# Writes PAGE as BODY under a first line that declares the page's encoding, so
# that man-db hands the page to groff as UTF-8 and the Chinese text renders.
#   cmake -DBODY=file -DPAGE=file -P utf8_man_page.cmake
file(READ "${BODY}" body)
file(WRITE "${PAGE}" ".\\\" -*- coding: UTF-8 -*-\n${body}")
